# Defines rt::middleware, which the RT components link: an installed middleware or the project's own layer.
option(USE_INSTALLED_RTM "Build the RT components against an installed RT middleware" OFF)

include(OmniOrb)

if(USE_INSTALLED_RTM)
    find_package(OpenRTM REQUIRED)
    # Not an imported target, on which CMake would refuse the include folder that the package lists but lacks.
    add_library(rt_middleware INTERFACE)
    add_library(rt::middleware ALIAS rt_middleware)
    target_include_directories(rt_middleware SYSTEM INTERFACE ${OPENRTM_INCLUDE_DIRS})
    target_link_directories(rt_middleware INTERFACE ${OPENRTM_LIBRARY_DIRS})
    target_link_libraries(rt_middleware INTERFACE ${OPENRTM_LIBRARIES})
    set(CMAKE_INSTALL_RPATH_USE_LINK_PATH ON) # The middleware may lie in a prefix of its own.
else()
    add_subdirectory(standins/rt_middleware)
endif()

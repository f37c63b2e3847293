# Defines rt::middleware, which the RT components link: an installed middleware or the project's own layer.
option(USE_INSTALLED_RTM "Build the RT components against an installed RT middleware" OFF)

include(OmniOrb)

if(USE_INSTALLED_RTM)
    find_package(OpenRTM REQUIRED)
    add_library(rt::middleware INTERFACE IMPORTED)
    target_include_directories(rt::middleware INTERFACE ${OPENRTM_INCLUDE_DIRS})
    target_link_directories(rt::middleware INTERFACE ${OPENRTM_LIBRARY_DIRS})
    target_link_libraries(rt::middleware INTERFACE ${OPENRTM_LIBRARIES})
else()
    add_subdirectory(standins/rt_middleware)
endif()

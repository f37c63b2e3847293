# Debian's libopencv-core-dev and libopencv-imgproc-dev ship no CMake package, and the one that does
# pulls in some 190 more packages. Defines OpenCV::core and OpenCV::imgproc.
find_path(OpenCVModules_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4)
find_library(OpenCVModules_core_LIBRARY opencv_core)
find_library(OpenCVModules_imgproc_LIBRARY opencv_imgproc)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(OpenCVModules
    REQUIRED_VARS OpenCVModules_core_LIBRARY OpenCVModules_imgproc_LIBRARY OpenCVModules_INCLUDE_DIR)

foreach(module core imgproc)
    if(OpenCVModules_FOUND AND NOT TARGET OpenCV::${module})
        add_library(OpenCV::${module} UNKNOWN IMPORTED)
        set_target_properties(OpenCV::${module} PROPERTIES
            IMPORTED_LOCATION ${OpenCVModules_${module}_LIBRARY}
            INTERFACE_INCLUDE_DIRECTORIES ${OpenCVModules_INCLUDE_DIR})
    endif()
endforeach()

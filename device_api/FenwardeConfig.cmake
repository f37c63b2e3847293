include(CMakeFindDependencyMacro)
find_dependency(JNI COMPONENTS JVM) # For jni.h, which the public headers include.

include("${CMAKE_CURRENT_LIST_DIR}/FenwardeTargets.cmake")

find_package(PkgConfig REQUIRED)
pkg_check_modules(omniORB REQUIRED IMPORTED_TARGET omniDynamic4)
find_program(OMNIIDL omniidl REQUIRED)

# corvane_add_idl(<target> <file.idl> [ANY])
# A static library of the code generated from an IDL file, whose header is included as "<file>.hh".
# ANY adds the type codes and the operators of CORBA::Any.
function(corvane_add_idl target idl)
    cmake_parse_arguments(PARSE_ARGV 2 arg "ANY" "" "")
    cmake_path(GET idl STEM stem)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/generated)
    set(generated ${folder}/${stem}.hh ${folder}/${stem}SK.cc)
    set(options -bcxx)
    if(arg_ANY)
        list(APPEND generated ${folder}/${stem}DynSK.cc)
        list(APPEND options -Wba)
    endif()

    file(MAKE_DIRECTORY ${folder})
    add_custom_command(
        OUTPUT ${generated}
        COMMAND ${OMNIIDL} ${options} -C${folder} ${CMAKE_CURRENT_SOURCE_DIR}/${idl}
        DEPENDS ${idl}
        VERBATIM)
    add_library(${target} STATIC ${generated})
    target_include_directories(${target} SYSTEM PUBLIC ${folder})
    target_link_libraries(${target} PUBLIC PkgConfig::omniORB Threads::Threads)
    target_compile_options(${target} PRIVATE -Wno-unused-parameter -Wno-unused-variable)
endfunction()

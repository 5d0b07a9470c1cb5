# SPDX-License-Identifier: GPL-3.0-or-later
# One warning set for every target of ours; AMOUNTS adds the conversion warnings where scaled
# amounts are handled, so a silent narrowing of an amount never compiles.
function(abaquo_warnings target)
    cmake_parse_arguments(ARG "AMOUNTS" "" "" ${ARGN})
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wimplicit-fallthrough -Wsuggest-override
        -Wnon-virtual-dtor -Werror
        # GCC 12 at -O3 reports std::string concatenations as overlapping copies (a known false
        # positive of that release), which would make every release build fail.
        $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
    if(ARG_AMOUNTS)
        target_compile_options(${target} PRIVATE -Wconversion -Wsign-conversion)
    endif()
endfunction()

# Adds the layer folders and test folders that exist, in dependency order; ABAQUO_SKIP_LAYERS names
# folders to leave out, so that one layer can be built while another is being rewritten.
set(ABAQUO_SKIP_LAYERS "" CACHE STRING "Layer folders to leave out of the build")
function(abaquo_add_existing_subdirectories)
    foreach(dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt AND NOT dir IN_LIST ABAQUO_SKIP_LAYERS)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the engine driver with the arguments of a golden file (one per line, up to a line "---") and
# compares what it prints with the rest of the file. A first expected line "exit N" checks the exit
# status instead of the output. In an argument, \xHH stands for the byte HH, which a text file of
# UTF-8 lines cannot hold on its own.
file(STRINGS ${CASE} lines ENCODING UTF-8)
set(args "")
set(expected "")
set(in_args TRUE)
foreach(line IN LISTS lines)
    if(in_args AND line STREQUAL "---")
        set(in_args FALSE)
    elseif(in_args)
        while(line MATCHES "\\\\x([0-9a-fA-F][0-9a-fA-F])")
            math(EXPR byte "0x${CMAKE_MATCH_1}")
            string(ASCII ${byte} char)
            string(REPLACE "${CMAKE_MATCH_0}" "${char}" line "${line}")
        endwhile()
        list(APPEND args "${line}")
    else()
        string(APPEND expected "${line}\n")
    endif()
endforeach()
execute_process(COMMAND ${DRIVER} ${args} OUTPUT_VARIABLE output RESULT_VARIABLE rc
                ERROR_VARIABLE errors)
if(expected MATCHES "^exit ([0-9]+)\n$")
    if(NOT rc EQUAL CMAKE_MATCH_1)
        message(FATAL_ERROR "exit status ${rc}, expected ${CMAKE_MATCH_1}\n${output}${errors}")
    endif()
    message("${errors}")
elseif(NOT rc EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "exit status ${rc}\n${errors}got:\n${output}expected:\n${expected}")
endif()

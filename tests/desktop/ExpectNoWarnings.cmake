# cmake -P ExpectNoWarnings.cmake -- COMMAND ARGUMENT...
# Runs the command with its standard output thrown away; fails when it ends with a status other than 0 or says
# anything on standard error.
set(command)
set(collect FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
    if(collect)
        list(APPEND command "${CMAKE_ARGV${index}}")
    elseif(CMAKE_ARGV${index} STREQUAL "--")
        set(collect TRUE)
    endif()
endforeach()
if(NOT command)
    message(FATAL_ERROR "no command given after --")
endif()

execute_process(COMMAND ${command} OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status STREQUAL "0" OR NOT warnings STREQUAL "")
    list(JOIN command " " shown)
    message(FATAL_ERROR "${shown}\nended with status ${status}, saying:\n${warnings}")
endif()

# cmake -DPROGRAM=corvella-split -DPAGE=corvella-split.1 -P ManPageOptions.cmake
# The options the man page describes are exactly those corvella-split's --help lists: an option added to the program
# or taken out of it fails here until the page follows.
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${PROGRAM} --help ended with status ${status}")
endif()
# The option lines of the help: "  -d, --dest DIR ..." and "      --count-lines ...".
string(REGEX MATCHALL "\n +(-[A-Za-z], )?--[a-z][a-z-]*" option_lines "${help}")
string(REGEX MATCHALL "--?[A-Za-z][a-z-]*" help_options "${option_lines}")

# The tags of the man page's OPTIONS section: the line after each .TP.
file(READ ${PAGE} page)
string(REPLACE "\\-" "-" page "${page}")
string(FIND "${page}" "\n.SH OPTIONS\n" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no OPTIONS section")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${page}" ${start} -1 section)
string(FIND "${section}" "\n.SH " end)
string(SUBSTRING "${section}" 0 ${end} section)
string(REGEX MATCHALL "\n\\.TP\n[^\n]*" tags "${section}")
string(REGEX MATCHALL "--?[A-Za-z][a-z-]*" page_options "${tags}")
if(NOT tags MATCHES "\n\\.TP\n\\.B --(\n|;|$)")
    message(FATAL_ERROR "${PAGE} does not describe --, which ends the options")
endif()

foreach(list help_options page_options)
    list(REMOVE_DUPLICATES ${list})
    list(SORT ${list})
endforeach()
if(NOT help_options)
    message(FATAL_ERROR "found no options in the output of ${PROGRAM} --help:\n${help}")
endif()
if(NOT help_options STREQUAL page_options)
    message(FATAL_ERROR "${PROGRAM} --help lists the options\n  ${help_options}\n"
                        "but the man page ${PAGE} describes\n  ${page_options}")
endif()

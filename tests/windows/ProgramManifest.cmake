# cmake -DPROGRAM=program.exe -DWINDRES=x86_64-w64-mingw32-windres -P ProgramManifest.cmake
# The Windows program carries its application manifest where Windows looks for it (resource type 24, RT_MANIFEST,
# name 1), with long paths on and no elevation. Wine reads neither setting, so no test run under Wine can show them.
execute_process(COMMAND ${WINDRES} --input-format=coff --input=${PROGRAM} --output-format=rc
                OUTPUT_VARIABLE resources ERROR_VARIABLE problem RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${PROGRAM} has no application manifest: ${problem}")
endif()
string(FIND "${resources}" "\n1 24 /* RT_MANIFEST */\nBEGIN\n" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} has no application manifest; its resources:\n${resources}")
endif()
string(SUBSTRING "${resources}" ${start} -1 manifest)
string(FIND "${manifest}" "\nEND\n" end)
string(SUBSTRING "${manifest}" 0 ${end} manifest)
# windres shows the manifest as quoted lines, each quote doubled.
string(REPLACE "\"\"" "\"" manifest "${manifest}")
foreach(setting
        "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true</longPathAware>"
        "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>")
    string(FIND "${manifest}" "${setting}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The manifest of ${PROGRAM} lacks ${setting}:\n${manifest}")
    endif()
endforeach()

# corvella_add_windows_manifest(target)
# Gives a Windows executable the application manifest cmake/WindowsProgram.manifest, as the resource that Windows reads
# it from (type RT_MANIFEST, name 1). Elsewhere nothing.
set(CORVELLA_WINDOWS_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/WindowsProgram.manifest)
function(corvella_add_windows_manifest target)
    if(NOT WIN32)
        return()
    endif()
    set(resource "${CMAKE_CURRENT_BINARY_DIR}/${target}_manifest.rc")
    file(CONFIGURE OUTPUT "${resource}" CONTENT "1 24 \"${CORVELLA_WINDOWS_MANIFEST}\"\n")
    # The resource compiler does not tell the build which files it read.
    set_source_files_properties("${resource}" PROPERTIES OBJECT_DEPENDS "${CORVELLA_WINDOWS_MANIFEST}")
    target_sources(${target} PRIVATE "${resource}")
endfunction()

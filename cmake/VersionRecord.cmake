# corvella_add_version_record(target FILE_VERSION a.b.c.d PRODUCT_VERSION a.b.c.d)
# Gives an executable its version record. Windows keeps it as a version resource; elsewhere the same fixed file
# information goes into a section of its own in the program file, where platform::readVersionRecord finds it.
function(corvella_add_version_record target)
    cmake_parse_arguments(RECORD "" "FILE_VERSION;PRODUCT_VERSION" "" ${ARGN})
    foreach(kind FILE_VERSION PRODUCT_VERSION)
        set(version "${RECORD_${kind}}")
        if(NOT version MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
            message(FATAL_ERROR "${kind} of ${target} is \"${version}\", not four numbers joined by points")
        endif()
        set(numbers "")
        foreach(given IN ITEMS ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
            # Leading zeros would make octal numbers in the generated source.
            string(REGEX REPLACE "^0+([0-9])" "\\1" number "${given}")
            string(LENGTH "${number}" digits)
            if(digits GREATER 5 OR number GREATER 65535)
                message(FATAL_ERROR "${kind} of ${target} is \"${version}\"; each number must be 65535 or less")
            endif()
            list(APPEND numbers ${number})
        endforeach()
        list(JOIN numbers ", " ${kind})
    endforeach()

    if(WIN32)
        set(record "${CMAKE_CURRENT_BINARY_DIR}/${target}_version_record.rc")
        file(CONFIGURE OUTPUT "${record}" @ONLY CONTENT [=[
1 VERSIONINFO
FILEVERSION @FILE_VERSION@
PRODUCTVERSION @PRODUCT_VERSION@
FILEFLAGSMASK 0x3F
FILEFLAGS 0
FILEOS 0x40004
FILETYPE 1
FILESUBTYPE 0
BEGIN
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x409, 1252
    END
END
]=])
    else()
        set(record "${CMAKE_CURRENT_BINARY_DIR}/${target}_version_record.cpp")
        file(CONFIGURE OUTPUT "${record}" @ONLY CONTENT [=[
// Made by cmake/VersionRecord.cmake: the version record of @target@.
#include "platform/system/FixedFileInfo.h"

namespace {
using namespace corvella::platform;
[[gnu::section(CORVELLA_VERSION_RECORD_SECTION), gnu::used]] constexpr FixedFileInfoBytes kVersionRecord =
    encodeFixedFileInfo(makeFixedFileInfo({@FILE_VERSION@}, {@PRODUCT_VERSION@}));
} // namespace
]=])
        target_link_libraries(${target} PRIVATE corvella_platform_system)
    endif()
    target_sources(${target} PRIVATE "${record}")
endfunction()

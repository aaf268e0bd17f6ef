# cmake -DBUILD=... -DPREFIX=... -DDATADIR=... -DMANDIR=... -DAPP_ID=... -DAPPSTREAMCLI=... -P InstalledFiles.cmake
# Installs the component "desktop" of the build into PREFIX and checks what arrived: exactly the expected files, each
# icon of the size its folder names and with transparency, and a tree that AppStream accepts as a whole (the
# metainfo's launchable naming the installed desktop file).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component desktop
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "installing the component desktop failed:\n${output}")
endif()

set(icon_sizes 16 22 24 32 48 64 128 256)
set(expected
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
    ${MANDIR}/man1/corvella.1.gz
    ${MANDIR}/man1/corvella-split.1.gz
)
foreach(size ${icon_sizes})
    list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
list(SORT expected)
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed_lines "${installed}")
    string(REPLACE ";" "\n  " expected_lines "${expected}")
    message(FATAL_ERROR "installed:\n  ${installed_lines}\nexpected:\n  ${expected_lines}")
endif()

# The PNG signature, then the IHDR chunk: width and height as 32-bit big-endian numbers, bit depth, colour type.
foreach(size ${icon_sizes})
    set(icon ${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    file(READ ${icon} header LIMIT 26 HEX)
    if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)(..)(..)$")
        message(FATAL_ERROR "${icon} is no PNG image")
    endif()
    math(EXPR width "0x${CMAKE_MATCH_1}")
    math(EXPR height "0x${CMAKE_MATCH_2}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${icon} is ${width}x${height}, not ${size}x${size}")
    endif()
    # Colour type 6 is RGB with alpha: the icon's rounded corners must show the panel behind them.
    if(NOT CMAKE_MATCH_4 STREQUAL "06")
        message(FATAL_ERROR "${icon} has colour type ${CMAKE_MATCH_4}, not RGBA (06)")
    endif()
endforeach()

execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${PREFIX}
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
if(NOT status STREQUAL "0" OR report MATCHES "(^|\n) *[EWI]: ")
    message(FATAL_ERROR "appstreamcli validate-tree ${PREFIX} (status ${status}):\n${report}")
endif()

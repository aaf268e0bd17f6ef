# The Debian package, made by CPack from the install rules (scripts/package builds it). Its version is the program's,
# its dependencies are what dpkg-shlibdeps finds the programs need.
set(package_documentation ${CMAKE_INSTALL_DATADIR}/doc/corvella)
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
configure_file(packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9n --stdout ${PROJECT_BINARY_DIR}/packaging/changelog > ${changelog}
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
    COMMENT "Compressing the package's changelog"
    VERBATIM)
add_custom_target(corvella_changelog ALL DEPENDS ${changelog})
install(FILES packaging/copyright ${changelog} DESTINATION ${package_documentation})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvella)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Corvella")
set(CPACK_PACKAGE_CONTACT "Corvella maintainers <maintainers@corvella.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "split mailing lists into numbered list files")
# The extended description; CPack puts the summary before it as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Corvella splits plain-text mailing lists, one e-mail address per line, into
numbered list files of a chosen number of addresses. It comes as a window,
corvella, and as a command-line program for scripts and pipes,
corvella-split, which streams lists of any size in constant memory.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://corvella.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own buttons and dialogs in the user's language; the program carries its own texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

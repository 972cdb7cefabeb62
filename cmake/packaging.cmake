# `cpack -G DEB` from the build folder makes a Debian package of the installed tree.
set(VANTEL_MAINTAINER "Vantel developers <dev@vantel.app>")

# The documents every install carries beside the program: the licence in Debian's
# machine-readable copyright form, and the changelog built from CHANGELOG.md.
set(VANTEL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/vantel)

file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" copyright_line "${licence}")
set(licence_holder ${CMAKE_MATCH_1})
# The terms, from their first paragraph on, as a copyright file's indented text (" ." between paragraphs).
string(FIND "${licence}" "Permission is hereby granted" terms_start)
string(SUBSTRING "${licence}" ${terms_start} -1 licence_terms)
string(STRIP "${licence_terms}" licence_terms)
string(REPLACE "\n\n" "\n.\n" licence_terms "${licence_terms}")
string(REPLACE "\n" "\n " licence_terms "${licence_terms}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/doc/copyright @ONLY CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Vantel
Upstream-Contact: @VANTEL_MAINTAINER@

Files: *
Copyright: @licence_holder@
License: MIT
 @licence_terms@
")
install(FILES ${CMAKE_BINARY_DIR}/doc/copyright DESTINATION ${VANTEL_DOCDIR})

set(debian_changelog ${CMAKE_BINARY_DIR}/debian/changelog)
add_custom_command(OUTPUT ${debian_changelog}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUTPUT=${debian_changelog}
            -DPACKAGE=vantel -DVERSION=${PROJECT_VERSION} -DMAINTAINER=${VANTEL_MAINTAINER}
            -P ${CMAKE_CURRENT_LIST_DIR}/debian_changelog.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_LIST_DIR}/debian_changelog.cmake
    VERBATIM)
vantel_gzip(vantel_changelog ${debian_changelog} ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz DESTINATION ${VANTEL_DOCDIR})

set(CPACK_PACKAGE_NAME vantel)
set(CPACK_PACKAGE_VENDOR "Vantel")
set(CPACK_PACKAGE_CONTACT ${VANTEL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Focus timer, to-do list and quotations in the system tray")
# Debian shows the description as it is: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "A small focus panel in the system tray: a 25/5/15-minute countdown with
the time left in the tray, a to-do list with a history, quotations and a
light and dark theme. The command line drives the running panel and feeds
status bars.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped even from a build with debug information.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The shared libraries the program and its libraries link come from dpkg-shlibdeps. Only what
# is loaded at run time is named here: the platform plug-in, the QML modules the views import,
# the fonts for the symbols and emoji the panel shows and Qt's own translations
# (scripts/install-deps.sh installs the same list as run packages; the package's test checks
# that they agree).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qml6-module-qtquick, qml6-module-qtquick-layouts, qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, fonts-noto-core, fonts-noto-color-emoji, qt6-translations-l10n")
# The start-at-login entry lives in /etc: the user's own edits there survive upgrades.
file(WRITE ${CMAKE_BINARY_DIR}/debian/conffiles "/etc/xdg/autostart/vantel.desktop\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/conffiles)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/drop_ldconfig_calls.cmake)
include(CPack)

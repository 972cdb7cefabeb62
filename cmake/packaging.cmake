# `cpack -G DEB` from the build folder makes a Debian package of the installed tree.
set(CPACK_PACKAGE_NAME vantel)
set(CPACK_PACKAGE_VENDOR "Vantel")
set(CPACK_PACKAGE_CONTACT "Vantel developers <vantel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Focus timer, to-do list and quotations in the system tray")
set(CPACK_PACKAGE_DESCRIPTION "A small focus panel in the system tray: a 25/5/15-minute countdown with the time left in the tray, a to-do list with a history, quotations and a light and dark theme.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The runtime packages actually used: the linked libraries (see `ldd vantel` and the two
# libraries), the QML modules the views import, the platform plug-in and the fonts for the
# symbols and emoji the panel shows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6qml6 (>= 6.4), libqt6quick6 (>= 6.4), libqt6network6 (>= 6.4), libqt6dbus6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtquick-shapes, qml6-module-qtqml-workerscript, libqcoro6core0, libqcoro6network0, libpulse0, libc6, libgcc-s1, libstdc++6, fonts-noto-core, fonts-noto-color-emoji")
# The start-at-login entry lives in /etc: the user's own edits there survive upgrades.
file(WRITE ${CMAKE_BINARY_DIR}/debian/conffiles "/etc/xdg/autostart/vantel.desktop\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/conffiles)
include(CPack)

# Installation on a Linux desktop and the Debian package.
#
# The executables hold every built-in resource. Installed without a SETTINGS folder beside them,
# the program keeps its data in the user's data folder (see ProgramFolder); a build folder or an
# unpacked copy with SETTINGS/ stays a self-contained program folder.
include(GNUInstallDirs)

install(TARGETS lyravox lyravox-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(LYRAVOX_DESKTOP ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${LYRAVOX_DESKTOP}/kobez-lyravox.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LYRAVOX_DESKTOP}/kobez-lyravox-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME kobez-lyravox.xml)
install(FILES ${LYRAVOX_DESKTOP}/kobez-lyravox.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 256)
    install(FILES ${LYRAVOX_DESKTOP}/kobez-lyravox-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME kobez-lyravox.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kobez-lyravox)
set(CPACK_PACKAGE_VENDOR "Kobez Lyravox")
set(CPACK_PACKAGE_CONTACT "Kobez Lyravox developers <lyravox@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Song book for musicians: songs with chords")
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps songs (lyrics with chords) in song databases, shows them with the chords above the \
lyrics, transposes them, shows chord diagrams, prints and exports song books, keeps playlists, \
plays the song's recording and offers music-theory tools.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked: the X11 platform plugin, the SVG icon plugin, the
# soundfont, the fonts the looks name and the translations of Qt's own dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, qt6-translations-l10n, timgm6mb-soundfont, fonts-liberation2, fonts-dejavu-core")
include(CPack)

# Everything that `cmake --install` puts in place, in one list, so that the
# package and the install test see the same files.
#   bin/esintar                                  the program
#   bin/esintar-cli                              the program without a display
#   share/esintar/pencereden.wav                 the About sound
#   share/applications/esintar.desktop           the desktop entry
#   share/icons/hicolor/{scalable,128x128}/apps  the icon as SVG and PNG
#   share/man/man1/esintar.1.gz                  the manual pages
#   share/man/man1/esintar-cli.1.gz
#   share/doc/esintar/{copyright,changelog.gz}   what Debian's packages carry
#   libexec/esintar/libesintar-xfoil-nofpe.so    preloaded into xfoil
#   libexec/esintar/libesintar-windows.so        the program's windows made on first use
#   share/mime/packages/esintar-design.xml       the design file's MIME type
#   share/esintar/examples/*.esintar             the classroom example designs

install(TARGETS esintar esintar-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

get_target_property(esintar_binary_dir esintar BINARY_DIR)
install(FILES ${esintar_binary_dir}/pencereden.wav DESTINATION ${CMAKE_INSTALL_DATADIR}/esintar)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/esintar.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/esintar.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/packaging/esintar.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
install(FILES ${PROJECT_BINARY_DIR}/packaging/esintar.1.gz ${PROJECT_BINARY_DIR}/packaging/esintar-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/esintar)

# The library that XFoil runs preloaded (src/xfoil), among the program's own
# files under libexec, where the runner looks for it relative to bin/esintar.
# A library is not run by itself: 0644, as Debian's policy has it.
install(TARGETS xfoil_nofpe LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/esintar
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# The program's module of what it makes only when first needed (the rotor
# analysis window, the 3D view, STEP, the sound's output: src/shell), which
# the program loads from there relative to bin/esintar.
install(TARGETS esintar_windows LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/esintar
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/esintar-design.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/esintar/examples
        FILES_MATCHING PATTERN "*.esintar")

# Installing the game as a Linux desktop game: the program in bin/, its pictures and sounds in
# share/fiftyrooms/ (found from the program's own place), the desktop entry, the icon in the
# hicolor theme, AppStream metadata and the man page; CPack makes a .deb of it whose
# dependencies come from the program's libraries.

include(GNUInstallDirs)

install(TARGETS fiftyrooms RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fiftyrooms/assets
        PATTERN "*.stamp" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/com.example.fiftyrooms.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(TARGET app_icons) # drawn with the pictures
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          PATTERN "*.stamp" EXCLUDE)
endif()

configure_file(${CMAKE_SOURCE_DIR}/packaging/com.example.fiftyrooms.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/com.example.fiftyrooms.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/com.example.fiftyrooms.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${CMAKE_SOURCE_DIR}/packaging/fiftyrooms.6 ${CMAKE_BINARY_DIR}/packaging/fiftyrooms.6
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/fiftyrooms.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fiftyrooms)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Fifty Rooms developers <fiftyrooms@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The dependencies are those of the program's libraries (dpkg-shlibdeps on the program, when
# cpack runs: packaging/shlibdeps.cmake), and the system font that draws the game's texts.
# CPack's own CPACK_DEBIAN_PACKAGE_SHLIBDEPS would run `file` on each of the ~1300 pictures.
set(FR_PACKAGE_EXTRA_DEPENDS "fonts-dejavu-core")
configure_file(${CMAKE_SOURCE_DIR}/packaging/shlibdeps.cmake.in
               ${CMAKE_BINARY_DIR}/packaging/shlibdeps.cmake.in @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/packaging/shlibdeps.cmake
     INPUT ${CMAKE_BINARY_DIR}/packaging/shlibdeps.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/shlibdeps.cmake)
# xdg-utils opens the game's links.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# The pictures are already compressed: a quick compression keeps packaging fast.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_THREADS 0)
# A player's package needs no debugging information.
set(CPACK_STRIP_FILES ON)
include(CPack)

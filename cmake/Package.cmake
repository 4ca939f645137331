# The Debian package, made by CPack's DEB generator (scripts/package): the
# data component and the debian one, so the programs land in /usr/games.
set(QUORB_MAINTAINER "The Quorb team <quorb@example.org>"
    CACHE STRING "Maintainer of the Debian package, name <address>")

set(doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorb)
configure_file(packaging/debian/changelog ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
quorb_gzip(${CMAKE_BINARY_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_target(quorb_package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES packaging/debian/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${doc} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorb)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${QUORB_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Othello (Reversi) against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorb is the board game Othello on your desktop: you against the computer,
which answers every move at once, at six levels from Fun1 to Grand Master.
Moves can be taken back and played again, legal moves are marked, a hint
shows the reply the computer expects, and any position can be set up by
hand. quorb-engine runs the computer player on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The desktop entry names the installed program by /usr/games/quorb, not by
# the folder CPack stages the files in.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL data debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_PACKAGE_NAME quorb)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORB_HOMEPAGE}")
# Libraries from the programs themselves; the fonts the window is laid out
# for cannot be found that way.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation")
# Qt's own words in the window (key names, dialog buttons) in the desktop's
# language; Qt's Wayland platform, without which a Wayland desktop runs the
# game through XWayland and a Wayland-only one not at all; and the faces of
# the scripts the game speaks beyond those of the two fonts it depends on
# (which have Latin, Cyrillic, Arabic and Hebrew): Lohit Devanagari for Hindi
# (0.1 MB), and Noto Sans CJK for Chinese, Japanese and Korean (56 MB to
# download, the one Debian font with the Han of each region, and what
# Debian's Chinese, Japanese and Korean desktops install anyway).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, qt6-wayland, fonts-lohit-deva, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in a build configured with MAZEWEND_DEBIAN_LAYOUT=ON and the
# prefix /usr; scripts/make-deb.sh does all of it.
set(CPACK_PACKAGE_NAME mazewend)
set(CPACK_PACKAGE_VENDOR "Mazewend team")
set(CPACK_PACKAGE_CONTACT "Mazewend team <${MAZEWEND_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "steer a mouse through a random maze to the cheese")
set(CPACK_PACKAGE_DESCRIPTION
  "Mazewend shows a maze of stone tiles with a small mouse at its start and a\n"
  "piece of cheese at the end of the longest passage. Steer the mouse with the\n"
  "arrow keys, the mouse pointer or a joystick. Every maze is new, and a new one\n"
  "is laid out as soon as the last piece is eaten. Mazes range from 8 x 5 to the\n"
  "largest that fits the screen, with optional extra cheese and fake stones.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MAZEWEND_HOMEPAGE})
# Libraries come from the binary through dpkg-shlibdeps; Qt's platform plugins
# and SDL (for the sound and joysticks) are loaded at run time, so no linker
# dependency names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libsdl2-2.0-0")
# Qt's own catalogues give the joystick question its Yes and No in the
# player's language; without them those two stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_GENERATOR DEB)
include(CPack)

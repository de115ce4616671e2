# The Debian package, made with `cpack -G DEB` in a build configured with
# -DCMAKE_INSTALL_PREFIX=/usr (scripts/package does all of it): the program looks for its data in
# the directory compiled in from that prefix, so the package's prefix and the build's must agree.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solis-tarot)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Solis Tarot developers")
set(CPACK_PACKAGE_CONTACT "Solis Tarot developers <developers@solistarot.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tarot card readings in a window")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Solis Tarot lays out one of eleven tarot spreads, from the Celtic Cross to\n"
  "the Classic Horoscope, with the 22 cards of the Major Arcana or the full\n"
  "deck of 78.\n"
  "Each card is turned over in turn and shown with its picture, its name and\n"
  "attributes, the meaning of its position and an interpretation. A reading can\n"
  "be printed, and any card can be looked up by number. It runs in a 640 x 480\n"
  "window in sixteen colours and is driven by the keyboard or the mouse.\n"
  "An example command for background music is in\n"
  "/usr/share/solis-tarot/examples.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Solis Tarot developers <developers@solistarot.org>")
# Debian's section games is for programs installed in /usr/games; this one lives in /usr/bin
# like other desktop programs (its menu entry is still under Games, its manual in section 6).
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# The libraries the program links (SDL2, the C++ runtime), as dpkg-shlibdeps finds them, and the
# printing library, which the program opens itself when it first prints (so shlibdeps cannot see it).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2 (>= 2.3)")
# Players the example MUSIC command can use.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "vorbis-tools | mpg123 | mpv")

include(CPack)

# SPDX-License-Identifier: GPL-3.0-or-later
# Installed with the program (its own install rule is in the top CMakeLists.txt, the data files'
# in data.cmake): the desktop entry, the icon in the sizes desktops look for, and the example
# MUSIC command that plays the background music.
#   share/applications/solis-tarot.desktop
#   share/icons/hicolor/scalable/apps/solis-tarot.svg
#   share/icons/hicolor/NxN/apps/solis-tarot.png      N = 48, 64, 128, 256 (rendered here)
#   share/solis-tarot/examples/MUSIC
#   share/man/man6/solis-tarot.6.gz, share/metainfo/org.solistarot.SolisTarot.metainfo.xml

set(SOLIS_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/solis-tarot.svg)
set(SOLIS_ICON_SIZES 48 64 128 256)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is needed to render the icons (Debian: librsvg2-bin)")
endif()

set(SOLIS_ICON_PNGS "")
foreach(size IN LISTS SOLIS_ICON_SIZES)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/solis-tarot.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${SOLIS_ICON_SVG} -o ${png}
    DEPENDS ${SOLIS_ICON_SVG}
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  list(APPEND SOLIS_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(solis_icons ALL DEPENDS ${SOLIS_ICON_PNGS})

# The window's own icon, rendered at 64 px and compiled into the program as a table of pixels
# (tools/icongen), so that the window needs no image library to show it. Its own rendering: a
# file made by one command must not be needed by two targets that make may build at once.
set(SOLIS_WINDOW_ICON_PNG ${CMAKE_BINARY_DIR}/gen/window_icon.png)
set(SOLIS_WINDOW_ICON_CPP ${CMAKE_BINARY_DIR}/gen/window_icon_data.cpp)
add_executable(icongen ${CMAKE_SOURCE_DIR}/tools/icongen.cpp)
target_link_libraries(icongen PRIVATE solis_picture_tools)
add_custom_command(
  OUTPUT ${SOLIS_WINDOW_ICON_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gen
  COMMAND ${RSVG_CONVERT} -w 64 -h 64 ${SOLIS_ICON_SVG} -o ${SOLIS_WINDOW_ICON_PNG}
  COMMAND icongen ${SOLIS_WINDOW_ICON_PNG} ${SOLIS_WINDOW_ICON_CPP}
  DEPENDS icongen ${SOLIS_ICON_SVG}
  BYPRODUCTS ${SOLIS_WINDOW_ICON_PNG}
  COMMENT "Compiling the window icon"
  VERBATIM)
target_sources(solis_desktop_platform PRIVATE ${CMAKE_SOURCE_DIR}/src/platform/window_icon.cpp ${SOLIS_WINDOW_ICON_CPP})

install(FILES ${SOLIS_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/solis-tarot.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/examples/MUSIC
  DESTINATION ${CMAKE_INSTALL_DATADIR}/solis-tarot/examples)

# The manual page (compressed, as Debian keeps them) and the AppStream metadata that software
# centres read. The metadata's links point at the project's web site.
set(SOLIS_HOMEPAGE "https://solistarot.org" CACHE STRING "The project's web site, for the AppStream metadata")
set(SOLIS_SCREENSHOT_URL "${SOLIS_HOMEPAGE}/screenshots" CACHE STRING
  "Where the web site keeps docs/screenshots, for the AppStream metadata")
set(SOLIS_METAINFO ${CMAKE_BINARY_DIR}/org.solistarot.SolisTarot.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/org.solistarot.SolisTarot.metainfo.xml.in ${SOLIS_METAINFO} @ONLY)
install(FILES ${SOLIS_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

find_program(GZIP gzip REQUIRED)
set(SOLIS_MANPAGE_GZ ${CMAKE_BINARY_DIR}/man/solis-tarot.6.gz)
add_custom_command(
  OUTPUT ${SOLIS_MANPAGE_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND ${GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/solis-tarot.6 > ${SOLIS_MANPAGE_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/solis-tarot.6
  COMMENT "Compressing the manual page")
add_custom_target(solis_manpage ALL DEPENDS ${SOLIS_MANPAGE_GZ})
install(FILES ${SOLIS_MANPAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# What Debian asks of every package's documentation folder: the copyright notice and a changelog,
# the same files the Debian source package uses. A build made by the Debian packaging turns this
# off, as debhelper installs both from debian/ itself.
option(SOLIS_INSTALL_DOC_FILES "Install the copyright file and the changelog in share/doc" ON)
set(SOLIS_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(
  OUTPUT ${SOLIS_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND ${GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/debian/changelog > ${SOLIS_CHANGELOG_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog
  COMMENT "Compressing the changelog")
add_custom_target(solis_changelog ALL DEPENDS ${SOLIS_CHANGELOG_GZ})
if(SOLIS_INSTALL_DOC_FILES)
  install(FILES ${SOLIS_CHANGELOG_GZ} ${CMAKE_SOURCE_DIR}/debian/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/solis-tarot)
endif()

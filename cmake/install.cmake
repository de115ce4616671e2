# Installed with the program (its own install rule is in the top CMakeLists.txt, the data files'
# in data.cmake): the desktop entry, the icon in the sizes desktops look for, and the example
# MUSIC command that plays the background music.
#   share/applications/solis-tarot.desktop
#   share/icons/hicolor/scalable/apps/solis-tarot.svg
#   share/icons/hicolor/NxN/apps/solis-tarot.png      N = 48, 64, 128, 256 (rendered here)
#   share/solis-tarot/examples/MUSIC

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

install(FILES ${SOLIS_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/solis-tarot.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/examples/MUSIC
  DESTINATION ${CMAKE_INSTALL_DATADIR}/solis-tarot/examples)

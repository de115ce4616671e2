# SPDX-License-Identifier: GPL-3.0-or-later
# The data files the program reads, built from the readable sources under data/:
#   solis.txt, starot.txt            packtexts, from data/texts/card01.txt .. card78.txt
#   card1.put .. card78.put,         rsvg-convert, then putconv, from data/pictures/*.svg
#   card.put, maidam.put
# All land in ${CMAKE_BINARY_DIR}/data (target solis_data) and are installed with the program.
#
# Run as a script (cmake -DSVG=... -DPNG=... -DRSVG=... -P data.cmake) this file renders one SVG
# at the size its <svg> element declares; doing that at build time means a picture that changes
# size needs no reconfigure.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${SVG}" head LIMIT 4096)
  string(REGEX MATCH "<svg[^>]*>" tag "${head}")
  set(size "")
  foreach(attribute width height)
    if(tag MATCHES "[ \t\r\n]${attribute}=\"([0-9]+)(px)?\"")
      list(APPEND size ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(LENGTH size found)
  if(NOT found EQUAL 2)
    # No plain pixel size on the element: the size the screens draw the picture at.
    get_filename_component(name "${SVG}" NAME_WE)
    if(name STREQUAL "card")
      set(size 68 96)
    else()
      set(size 182 300)
    endif()
  endif()
  list(GET size 0 w)
  list(GET size 1 h)
  execute_process(COMMAND "${RSVG}" -w ${w} -h ${h} "${SVG}" -o "${PNG}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SVG}: rsvg-convert failed (${result})")
  endif()
  return()
endif()

set(SOLIS_DATA_DIR ${CMAKE_BINARY_DIR}/data)
# The pictures check takes in the subjects table (every card's drawn things, named by its text).
option(SOLIS_CHECK_SUBJECTS "Check the subjects table of the pictures against the texts" ON)
set(SOLIS_DATA_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is needed to render the card pictures (Debian: librsvg2-bin)")
endif()

# ---------------------------------------------------------------- the tools
add_library(solis_texts_pack STATIC
  tools/texts_source.cpp tools/texts_pack.cpp tools/texts_check.cpp)
target_include_directories(solis_texts_pack PUBLIC tools)

add_executable(packtexts tools/packtexts.cpp)
target_link_libraries(packtexts PRIVATE solis_texts_pack)

# The house-style check and the repetition figures: texts_check [--report] data/texts [A-B]
add_executable(texts_check tools/textscheck.cpp)
target_link_libraries(texts_check PRIVATE solis_texts_pack)

# The image-block codec is the program's own, compiled in here so the tools need nothing else of it.
add_library(solis_picture_tools STATIC
  tools/picture_convert.cpp tools/png_io.cpp tools/picture_check.cpp tools/subjects_check.cpp
  src/gfx/image_block.cpp)
target_include_directories(solis_picture_tools PUBLIC tools src)
target_link_libraries(solis_picture_tools PUBLIC PNG::PNG solis_texts_pack)

add_executable(putconv tools/putconv.cpp)
target_link_libraries(putconv PRIVATE solis_picture_tools)

add_executable(contactsheet tools/contactsheet.cpp)
target_link_libraries(contactsheet PRIVATE solis_picture_tools)

# Pictures beside their full-deck texts, in the program's own 8 x 16 font (from its library).
add_library(solis_text_sheet STATIC tools/text_sheet.cpp)
target_link_libraries(solis_text_sheet PUBLIC solis_picture_tools solis_texts_pack solis_core)
add_executable(textsheet tools/textsheet.cpp)
target_link_libraries(textsheet PRIVATE solis_text_sheet)

# ---------------------------------------------------------------- the data files
file(GLOB SOLIS_TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/texts/card*.txt)
set(SOLIS_DATA_FILES ${SOLIS_DATA_DIR}/solis.txt ${SOLIS_DATA_DIR}/starot.txt)
add_custom_command(
  OUTPUT ${SOLIS_DATA_DIR}/solis.txt ${SOLIS_DATA_DIR}/starot.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SOLIS_DATA_DIR}
  COMMAND packtexts ${CMAKE_SOURCE_DIR}/data/texts ${SOLIS_DATA_DIR}
  DEPENDS packtexts ${SOLIS_TEXT_SOURCES}
  COMMENT "Packing the interpretation texts"
  VERBATIM)

# Pictures still being drawn are simply not built yet.
file(GLOB SOLIS_PICTURE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/pictures/card*.svg ${CMAKE_SOURCE_DIR}/data/pictures/maidam.svg)
foreach(svg IN LISTS SOLIS_PICTURE_SOURCES)
  get_filename_component(name ${svg} NAME_WE)
  set(png ${CMAKE_BINARY_DIR}/pictures/${name}.png)
  set(put ${SOLIS_DATA_DIR}/${name}.put)
  add_custom_command(
    OUTPUT ${put} ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/pictures ${SOLIS_DATA_DIR}
    COMMAND ${CMAKE_COMMAND} -DSVG=${svg} -DPNG=${png} -DRSVG=${RSVG_CONVERT} -P ${SOLIS_DATA_SCRIPT}
    COMMAND putconv ${png} ${put}
    DEPENDS ${svg} putconv ${SOLIS_DATA_SCRIPT}
    COMMENT "Converting picture ${name}"
    VERBATIM)
  list(APPEND SOLIS_DATA_FILES ${put})
endforeach()

add_custom_target(solis_data ALL DEPENDS ${SOLIS_DATA_FILES})
install(FILES ${SOLIS_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/solis-tarot)

# ---------------------------------------------------------------- checks
# The test program is defined after this file is read, so hook in once the directory is done.
function(solis_data_checks)
  if(NOT SOLIS_TESTS OR NOT TARGET solis_tests)
    return()
  endif()
  target_link_libraries(solis_tests PRIVATE solis_texts_pack solis_picture_tools solis_text_sheet)

  add_executable(check_pictures tests/data/check_pictures.cpp)
  target_link_libraries(check_pictures PRIVATE solis_picture_tools)

  # Wording of the real sources: all texts there and fitting, none alike, no worn sentences.
  add_test(NAME Tools.TextsCheck COMMAND packtexts --check ${CMAKE_SOURCE_DIR}/data/texts)
  # The house style of the real sources: no house-domain checklists, no one-word last lines, one
  # spelling per word, no worn four-word runs (texts_check --report data/texts shows the figures).
  add_test(NAME Tools.TextsStyle COMMAND texts_check ${CMAKE_SOURCE_DIR}/data/texts)
  # The built pictures: fails until all 80 are drawn. With SOLIS_CHECK_SUBJECTS on (the default)
  # it also holds the subjects table under tools/art/subjects/ against the full-deck texts.
  if(SOLIS_CHECK_SUBJECTS)
    add_test(NAME Tools.PicturesCheck COMMAND check_pictures ${SOLIS_DATA_DIR}
      ${CMAKE_SOURCE_DIR}/tools/art/subjects ${CMAKE_SOURCE_DIR}/data/texts)
  else()
    add_test(NAME Tools.PicturesCheck COMMAND check_pictures ${SOLIS_DATA_DIR})
  endif()
endfunction()
cmake_language(DEFER CALL solis_data_checks)

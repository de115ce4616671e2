# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build: the same program compiled to WebAssembly with Emscripten, in a folder of its
# own configured with emcmake (scripts/web does everything). The converters run on the build
# machine, so the fonts table and the data files come from a native build of the tools, named by
# SOLIS_HOST_BUILD_DIR. The page lands in SOLIS_WEB_PAGE_DIR: index.html beside index.js,
# index.wasm and index.data (the texts and pictures, mounted at /data).

set(SOLIS_HOST_BUILD_DIR "" CACHE PATH "A native build folder that has built fontgen's table and solis_data")
set(SOLIS_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page goes")
if(NOT SOLIS_HOST_BUILD_DIR)
  message(FATAL_ERROR "The browser build needs SOLIS_HOST_BUILD_DIR, a native build of the fonts table and the data files (scripts/web makes one)")
endif()
foreach(needed gen/fonts_data.cpp data/solis.txt data/starot.txt data/card.put data/maidam.put)
  if(NOT EXISTS "${SOLIS_HOST_BUILD_DIR}/${needed}")
    message(FATAL_ERROR "${SOLIS_HOST_BUILD_DIR}/${needed} is missing: build the targets solis_data and solis_gfx in that folder first")
  endif()
endforeach()

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/gen/fonts_data.cpp
  COMMAND ${CMAKE_COMMAND} -E copy ${SOLIS_HOST_BUILD_DIR}/gen/fonts_data.cpp ${CMAKE_BINARY_DIR}/gen/fonts_data.cpp
  DEPENDS ${SOLIS_HOST_BUILD_DIR}/gen/fonts_data.cpp
  COMMENT "Taking the fonts table from the native build")

# Quitting unwinds the screens with an exception, caught once by the run loop.
foreach(layer IN LISTS SOLIS_LAYERS)
  target_compile_options(solis_${layer} PUBLIC -fexceptions)
  target_link_options(solis_${layer} PUBLIC -fexceptions)
endforeach()

file(GLOB SOLIS_WEB_DATA CONFIGURE_DEPENDS ${SOLIS_HOST_BUILD_DIR}/data/*.txt ${SOLIS_HOST_BUILD_DIR}/data/*.put)
set(SOLIS_WEB_SHELL ${CMAKE_SOURCE_DIR}/src/platform/web_page.html)

add_executable(solis-tarot-web src/program/web_main.cpp src/platform/web_platform.cpp)
target_link_libraries(solis-tarot-web PRIVATE solis_core)
set_target_properties(solis-tarot-web PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${SOLIS_WEB_PAGE_DIR})
target_link_options(solis-tarot-web PRIVATE
  # Every wait hands the thread back to the browser and resumes where it was.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMINIFY_HTML=0
  "--shell-file=${SOLIS_WEB_SHELL}"
  "--preload-file=${SOLIS_HOST_BUILD_DIR}/data@/data")
set_property(TARGET solis-tarot-web APPEND PROPERTY LINK_DEPENDS ${SOLIS_WEB_SHELL} ${SOLIS_WEB_DATA})

# The page's icons (from the desktop's), manifest and offline worker, and compressed copies of it
# all (cmake/web_finish.cmake).
find_program(SOLIS_RSVG rsvg-convert REQUIRED)
find_program(SOLIS_GZIP gzip REQUIRED)
find_program(SOLIS_BROTLI brotli REQUIRED)
add_custom_command(TARGET solis-tarot-web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${SOLIS_WEB_PAGE_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -DRSVG=${SOLIS_RSVG} -DGZIP=${SOLIS_GZIP} -DBROTLI=${SOLIS_BROTLI}
          -P ${CMAKE_SOURCE_DIR}/cmake/web_finish.cmake
  COMMENT "Icons, manifest, offline worker and compressed copies of the page")
set_property(TARGET solis-tarot-web APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/platform/web_sw.js.in ${CMAKE_SOURCE_DIR}/cmake/web_finish.cmake
  ${CMAKE_SOURCE_DIR}/packaging/solis-tarot.svg)

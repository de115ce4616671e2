# SPDX-License-Identifier: GPL-3.0-or-later
# The libFuzzer targets (clang only), built into ${CMAKE_BINARY_DIR}/fuzz:
#   fuzz_image_block   the image-block decoder and encoder
#   fuzz_picture_file  the picture-file loader and drawing, on any file contents
#   fuzz_texts         the two interpretation-file readers, on any file contents and record numbers
#   fuzz_program       the whole program on the headless machine, fed keys and clicks
# The program's libraries are instrumented for coverage and built with AddressSanitizer and
# UndefinedBehaviorSanitizer; scripts/fuzz builds and runs them.

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(WARNING "SOLIS_FUZZ needs clang (configure with CXX=clang++): no fuzz targets")
  return()
endif()

set(SOLIS_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
foreach(layer IN LISTS SOLIS_LAYERS)
  target_compile_options(solis_${layer} PRIVATE -fsanitize=fuzzer-no-link ${SOLIS_FUZZ_SANITIZERS})
  # Index checks of std::array, std::vector and std::string: an index that stays inside the
  # shared state is no fault to AddressSanitizer.
  target_compile_definitions(solis_${layer} PRIVATE _GLIBCXX_ASSERTIONS)
endforeach()
# The pixel loops of the surface and of the image blocks would spend most of every run of the
# program in comparison tracing, which finds nothing there: edge coverage is enough for them.
set_source_files_properties(
  ${CMAKE_SOURCE_DIR}/src/gfx/graphics.cpp ${CMAKE_SOURCE_DIR}/src/gfx/image_block.cpp
  PROPERTIES COMPILE_OPTIONS "-fno-sanitize-coverage=trace-cmp")
# Whatever links the library needs the sanitizer runtimes too.
target_link_options(solis_core INTERFACE -fsanitize=address,undefined)

foreach(name image_block picture_file texts program)
  add_executable(fuzz_${name} ${CMAKE_SOURCE_DIR}/fuzz/${name}_fuzz.cpp)
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer ${SOLIS_FUZZ_SANITIZERS})
  target_compile_definitions(fuzz_${name} PRIVATE _GLIBCXX_ASSERTIONS)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_${name} PRIVATE solis_core)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endforeach()

# The program runs over the data files built here.
target_compile_definitions(fuzz_program PRIVATE SOLIS_FUZZ_DATA_DIR="${CMAKE_BINARY_DIR}/data")
if(TARGET solis_data)
  add_dependencies(fuzz_program solis_data)
endif()
add_custom_target(solis_fuzz DEPENDS fuzz_image_block fuzz_picture_file fuzz_texts fuzz_program)

# SPDX-License-Identifier: GPL-3.0-or-later
# With SOLIS_TESTS on, everything a test needs must be there: a machine that lacks a package
# fails here rather than passing with fewer tests. The program alone: -DSOLIS_TESTS=OFF.
function(solis_test_needs what found packages)
  if(NOT ${found})
    message(FATAL_ERROR "SOLIS_TESTS is ON but ${what} was not found (Debian: ${packages}); "
                        "install it (scripts/test does) or configure with -DSOLIS_TESTS=OFF")
  endif()
endfunction()

find_package(GTest)
solis_test_needs("GoogleTest" GTest_FOUND "libgtest-dev googletest")
include(GoogleTest)
file(GLOB TEST_SOURCES CONFIGURE_DEPENDS tests/unit/*.cpp tests/scenario/*.cpp)
# The test doubles in tests/support, for the tests, the benchmarks and the e2e drivers.
add_library(solis_test_support INTERFACE)
target_include_directories(solis_test_support INTERFACE ${CMAKE_CURRENT_LIST_DIR}/../tests)
target_link_libraries(solis_test_support INTERFACE solis_core)

add_executable(solis_tests ${TEST_SOURCES})
target_link_libraries(solis_tests PRIVATE solis_test_support GTest::gtest GTest::gtest_main)
target_compile_definitions(solis_tests PRIVATE
  SOLIS_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SOLIS_BUILD_DATA_DIR="${CMAKE_BINARY_DIR}/data")
gtest_discover_tests(solis_tests DISCOVERY_TIMEOUT 60)

# End-to-end: the real program in a real window under Xvfb.
add_test(NAME E2E.Window
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/window_test.sh $<TARGET_FILE:solis-tarot> ${CMAKE_BINARY_DIR}/data)
set_tests_properties(E2E.Window PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
include(${CMAKE_CURRENT_LIST_DIR}/release_tests.cmake)

# The real window shows, for a known deal, exactly the screens the headless machine predicts.
add_executable(expected_frames tests/e2e/expected_frames.cpp)
target_link_libraries(expected_frames PRIVATE solis_test_support solis_picture_tools)
add_test(NAME E2E.Reading
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/reading_test.sh $<TARGET_FILE:solis-tarot>
          $<TARGET_FILE:expected_frames> ${CMAKE_BINARY_DIR}/data)
set_tests_properties(E2E.Reading PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)

# The source folders are layers; every include points down (tests/source/layers_check.sh).
add_test(NAME Source.LayersPointDown
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/source/layers_check.sh ${CMAKE_SOURCE_DIR})
add_test(NAME Source.LayersCheckFindsFaults
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/source/layers_check_test.sh)
# The format check of changed lines (scripts/format-check) fails on a misformatted one.
find_program(SOLIS_CLANG_FORMAT_DIFF NAMES clang-format-diff)
solis_test_needs("clang-format-diff" SOLIS_CLANG_FORMAT_DIFF "clang-format")
add_test(NAME Source.FormatCheckFindsFaults
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/source/format_check_test.sh ${CMAKE_SOURCE_DIR})
# clang-tidy's checks (.clang-tidy) find nothing in src/ (tests/source/tidy_check.sh).
find_program(CLANG_TIDY NAMES clang-tidy clang-tidy-14)
solis_test_needs("clang-tidy" CLANG_TIDY "clang-tidy")
add_test(NAME Source.Tidy
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/source/tidy_check.sh ${CLANG_TIDY} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
# Alone: its parallel clang-tidy runs would starve the tests that measure time.
set_tests_properties(Source.Tidy PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
add_test(NAME Source.TidyCheckFindsFaults
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/source/tidy_check_test.sh ${CLANG_TIDY} ${CMAKE_SOURCE_DIR})
# Every source file names its licence in an SPDX line (COPYING says which files have which).
add_test(NAME Source.LicenceLines
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/source/licence_check.sh ${CMAKE_SOURCE_DIR})

# The window backend on SDL's dummy video driver: no display needed.
file(GLOB WINDOW_TEST_SOURCES CONFIGURE_DEPENDS tests/window/*.cpp)
add_executable(solis_window_tests ${WINDOW_TEST_SOURCES})
target_link_libraries(solis_window_tests PRIVATE solis_desktop GTest::gtest GTest::gtest_main)
gtest_discover_tests(solis_window_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT SDL_VIDEODRIVER=dummy TIMEOUT 60)

# The cursor the X server shows, for the end-to-end tests of the pointer.
pkg_check_modules(XFIXES IMPORTED_TARGET x11 xfixes)
solis_test_needs("X11 with XFixes" XFIXES_FOUND "libx11-dev libxfixes-dev")
add_executable(pointer_probe tests/e2e/pointer_probe.cpp)
target_include_directories(pointer_probe PRIVATE src)
target_link_libraries(pointer_probe PRIVATE PkgConfig::XFIXES)

add_test(NAME E2E.Input
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/input_test.sh $<TARGET_FILE:solis-tarot> ${CMAKE_BINARY_DIR}/data)
set_tests_properties(E2E.Input PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
add_test(NAME E2E.Pointer
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/pointer_test.sh $<TARGET_FILE:solis-tarot> ${CMAKE_BINARY_DIR}/data
          $<TARGET_FILE:pointer_probe>)
set_tests_properties(E2E.Pointer PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)

# The screen saver still comes on over the waiting program.
pkg_check_modules(XSS IMPORTED_TARGET x11 xscrnsaver)
solis_test_needs("X11 with the screen saver extension" XSS_FOUND "libx11-dev libxss-dev")
add_executable(screensaver_probe tests/e2e/screensaver_probe.cpp)
target_link_libraries(screensaver_probe PRIVATE PkgConfig::XSS)
add_test(NAME E2E.ScreenSaver
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/screensaver_test.sh $<TARGET_FILE:solis-tarot> ${CMAKE_BINARY_DIR}/data
          $<TARGET_FILE:screensaver_probe>)
set_tests_properties(E2E.ScreenSaver PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)

# Nothing written under HOME or the working folder.
add_test(NAME E2E.NoFilesWritten
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/home_test.sh $<TARGET_FILE:solis-tarot> ${CMAKE_BINARY_DIR}/data)
set_tests_properties(E2E.NoFilesWritten PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)

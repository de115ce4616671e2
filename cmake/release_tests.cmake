# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end tests of what is shipped: the installed tree, and the example music command.
add_test(NAME E2E.Install
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/install_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(E2E.Install PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)

add_test(NAME E2E.Music
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/music_test.sh ${CMAKE_SOURCE_DIR}/examples/MUSIC
          $<TARGET_FILE:solis-tarot> ${CMAKE_BINARY_DIR}/data)
set_tests_properties(E2E.Music PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)

# The command line, and the files a desktop reads about the program.
add_test(NAME E2E.CommandLine
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/command_line_test.sh $<TARGET_FILE:solis-tarot>
          ${CMAKE_BINARY_DIR}/data ${PROJECT_VERSION})
set_tests_properties(E2E.CommandLine PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
add_test(NAME E2E.DesktopFiles
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/desktop_files_test.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(E2E.DesktopFiles PROPERTIES TIMEOUT 300)

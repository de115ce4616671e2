# End-to-end tests of what is shipped: the installed tree, and the example music command.
add_test(NAME E2E.Install
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/install_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(E2E.Install PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)

add_test(NAME E2E.Music
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/music_test.sh ${CMAKE_SOURCE_DIR}/examples/MUSIC
          $<TARGET_FILE:solis-tarot> ${CMAKE_BINARY_DIR}/data)
set_tests_properties(E2E.Music PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)

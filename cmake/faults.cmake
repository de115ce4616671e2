# SPDX-License-Identifier: GPL-3.0-or-later
# Faults from outside the program, end to end: quit signals and the close button at every kind of
# wait, a music command that never returns, an unreachable or lost display, closed standard
# descriptors, an input flood, an address-space limit (E2E.WindowFaults); a print
# server that stops, stalls or cuts the connection, FIFOs and a full file system as the printer
# (E2E.PrintFaults). Include after the program and print_driver targets.

set(SOLIS_FAULTS_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

# A machine without Xlib's headers would drop both tests in silence: the configure says so instead.
find_package(X11)
if(NOT X11_FOUND)
  message(FATAL_ERROR "the window and print faults tests need Xlib's headers (Debian: libx11-dev); "
                      "configure with -DSOLIS_TESTS=OFF to build without the tests")
endif()
if(X11_FOUND)
  add_executable(wm_close ${SOLIS_FAULTS_ROOT}/tests/e2e/wm_close.cpp)
  target_include_directories(wm_close PRIVATE ${X11_INCLUDE_DIR})
  target_link_libraries(wm_close PRIVATE ${X11_LIBRARIES})
  add_executable(input_flood ${SOLIS_FAULTS_ROOT}/tests/e2e/input_flood.cpp)
  target_include_directories(input_flood PRIVATE ${X11_INCLUDE_DIR})
  target_link_libraries(input_flood PRIVATE ${X11_LIBRARIES})
  add_test(NAME E2E.WindowFaults
    COMMAND bash ${SOLIS_FAULTS_ROOT}/tests/e2e/window_faults_test.sh $<TARGET_FILE:solis-tarot>
            ${CMAKE_BINARY_DIR}/data $<TARGET_FILE:wm_close> $<TARGET_FILE:input_flood>)
  set_tests_properties(E2E.WindowFaults PROPERTIES TIMEOUT 360 RUN_SERIAL TRUE)
endif()

add_executable(fault_proxy ${SOLIS_FAULTS_ROOT}/tests/e2e/fault_proxy.cpp)
if(TARGET wm_close)
  add_test(NAME E2E.PrintFaults
    COMMAND bash ${SOLIS_FAULTS_ROOT}/tests/e2e/print_faults_test.sh $<TARGET_FILE:print_driver>
            $<TARGET_FILE:fault_proxy> $<TARGET_FILE:solis-tarot> ${CMAKE_BINARY_DIR}/data $<TARGET_FILE:wm_close>)
  set_tests_properties(E2E.PrintFaults PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
endif()

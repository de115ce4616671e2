# SPDX-License-Identifier: GPL-3.0-or-later
# Printing beyond the unit tests: the driver and script of the end-to-end test against a private
# CUPS server, and the report benchmark. Include after the solis_core and solis_desktop targets.

set(SOLIS_PRINTING_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

add_executable(print_driver ${SOLIS_PRINTING_ROOT}/tests/e2e/print_driver.cpp)
target_link_libraries(print_driver PRIVATE solis_desktop solis_test_support)

# A private cupsd on its own socket: needs root and the cups and cups-client packages; reports
# "skipped" (77) without them. Safe to run alongside other tests.
add_test(NAME E2E.CupsPrinting
         COMMAND bash ${SOLIS_PRINTING_ROOT}/tests/e2e/cups_test.sh $<TARGET_FILE:print_driver>)
set_tests_properties(E2E.CupsPrinting PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)

find_package(benchmark QUIET)
if(benchmark_FOUND AND NOT TARGET reports_bench)
  add_executable(reports_bench ${SOLIS_PRINTING_ROOT}/bench/reports_bench.cpp)
  target_link_libraries(reports_bench PRIVATE solis_test_support benchmark::benchmark)
endif()

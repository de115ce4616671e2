# Printing beyond the unit tests: the driver and script of the end-to-end test against a private
# CUPS server, and the report benchmark. Include after the solis_core and solis_desktop targets.

set(SOLIS_PRINTING_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

add_executable(print_driver ${SOLIS_PRINTING_ROOT}/tests/e2e/print_driver.cpp)
target_link_libraries(print_driver PRIVATE solis_desktop)

if(SOLIS_TESTS)
  # Needs root and the cups (daemon) and cups-client packages; skipped (77) without them.
  add_test(NAME e2e_cups_printing
           COMMAND ${SOLIS_PRINTING_ROOT}/tests/e2e/cups_test.sh $<TARGET_FILE:print_driver>)
  set_tests_properties(e2e_cups_printing PROPERTIES LABELS e2e SKIP_RETURN_CODE 77 TIMEOUT 180)
endif()

find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(reports_bench ${SOLIS_PRINTING_ROOT}/bench/reports_bench.cpp)
  target_link_libraries(reports_bench PRIVATE solis_core benchmark::benchmark)
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks: executables that print figures, run by scripts/bench. None is a test; the soak test
# (tests/scenario/soak_test.cpp) is part of the test suite and shares its random user with
# memory_bench. Include after the solis_core and solis_desktop targets.

set(SOLIS_BENCH_DIR ${CMAKE_CURRENT_LIST_DIR}/../bench)

find_package(Threads REQUIRED)

# Headless benchmarks over the program's core.
foreach(name cards_bench deal_bench reveal_bench memory_bench)
  add_executable(${name} ${SOLIS_BENCH_DIR}/${name}.cpp)
  target_include_directories(${name} PRIVATE ${SOLIS_BENCH_DIR}/..)
  target_link_libraries(${name} PRIVATE solis_test_support)
endforeach()
target_link_libraries(memory_bench PRIVATE Threads::Threads)  # samples its own memory while it runs

# The real window backend; needs a display when run.
add_executable(present_bench ${SOLIS_BENCH_DIR}/present_bench.cpp)
target_include_directories(present_bench PRIVATE ${SOLIS_BENCH_DIR}/..)
target_link_libraries(present_bench PRIVATE solis_desktop)

set(SOLIS_BENCHMARKS cards_bench deal_bench reveal_bench memory_bench present_bench)

# The printed reports, on Google Benchmark. The printing build may have defined it already.
if(NOT TARGET reports_bench)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    add_executable(reports_bench ${SOLIS_BENCH_DIR}/reports_bench.cpp)
    target_link_libraries(reports_bench PRIVATE solis_test_support benchmark::benchmark)
  endif()
endif()
if(TARGET reports_bench)
  list(APPEND SOLIS_BENCHMARKS reports_bench)
endif()

# Everything scripts/bench runs: `cmake --build BUILD --target benchmarks`.
add_custom_target(benchmarks DEPENDS ${SOLIS_BENCHMARKS} solis-tarot)
if(TARGET solis_data)
  add_dependencies(benchmarks solis_data)
endif()

find_package(GTest REQUIRED)
include(GoogleTest)
file(GLOB TEST_SOURCES CONFIGURE_DEPENDS tests/unit/*.cpp tests/scenario/*.cpp)
add_executable(solis_tests ${TEST_SOURCES})
target_link_libraries(solis_tests PRIVATE solis_core GTest::gtest GTest::gtest_main)
target_compile_definitions(solis_tests PRIVATE
  SOLIS_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SOLIS_BUILD_DATA_DIR="${CMAKE_BINARY_DIR}/data")
gtest_discover_tests(solis_tests DISCOVERY_TIMEOUT 60)

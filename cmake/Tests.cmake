option(JULIENNE_TESTS "Build the tests and benchmarks" ON)
if(NOT JULIENNE_TESTS)
    return()
endif()

enable_testing()
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# Fixtures and scenes shared by tests and benchmarks.
collect_sources(sources tests/support)
add_library(test_support STATIC ${sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC engine GTest::gmock)

function(add_tests name library)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE ${library} test_support GTest::gtest_main)
    precompile_standard_headers(${name} <gtest/gtest.h> <gmock/gmock.h>)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 1200)
endfunction()

collect_sources(sources tests/engine)
add_tests(engine_tests engine ${sources})

collect_sources(sources tests)
list(FILTER sources EXCLUDE REGEX "/tests/(engine|support)/")
add_tests(game_tests driver ${sources})

collect_sources(sources bench)
add_executable(benchmarks ${sources})
target_link_libraries(benchmarks PRIVATE driver test_support PkgConfig::Bullet benchmark::benchmark_main)

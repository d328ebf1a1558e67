set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(JULIENNE_WARNINGS_AS_ERRORS "Stop at any warning" OFF)

# Hooks and overrides often ignore arguments, records are often initialised in part, and GCC 12's flow analysis
# raises false alarms inside the standard library.
add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>
    $<$<BOOL:${JULIENNE_WARNINGS_AS_ERRORS}>:-Werror>)
# A fatal error prints a call stack with names.
add_link_options(-rdynamic)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

function(precompile_standard_headers target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <cstdint> <cstring> <functional>
        <map> <memory> <numbers> <optional> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
        <fmt/core.h> ${ARGN})
endfunction()

# The dev build compiles quickly and optimises only where the time goes when the game runs.
function(optimise_in_dev target level)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Dev>:-O${level}>)
endfunction()

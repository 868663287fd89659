# Language, warnings, linker and sanitizers: the same for every target.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR
    "GCC ${CMAKE_CXX_COMPILER_VERSION} frees a lambda's captures twice in `co_await f([s] { ... })`, "
    "which the game's routines do all the time. Use Clang 19: cmake --preset default")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
# Clang 19 blames the caller of std::stable_sort for a deprecated function inside the standard library of GCC 12.
add_compile_options(-Wno-deprecated-declarations)
# Fused multiply-adds round differently, and the same seed and touches must give the same game everywhere.
add_compile_options(-ffp-contract=off)
add_link_options(-fuse-ld=lld)

set(LUMO_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
if(LUMO_SANITIZE)
  add_compile_options(-fsanitize=${LUMO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${LUMO_SANITIZE})
endif()

# Sets `result` to every source file under the given folders.
function(lumo_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

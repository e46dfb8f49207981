# The language, warnings, sanitizers and build accelerators of every target.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 and older miscompile coroutines. Use Clang 19: scripts/build does.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Records are filled with designated initializers that name only what differs from the default.
add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-pthread -fuse-ld=lld)

set(SPADES_SANITIZERS "" CACHE STRING "The value of -fsanitize, or empty for none")
if(SPADES_SANITIZERS)
  add_compile_options(-fsanitize=${SPADES_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${SPADES_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Without these two settings ccache passes over every file that uses a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

# Most of the time that a file takes to compile goes into the headers of the floors below it, so
# there are three precompiled headers, each holding the one before.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
foreach(header standard platform framework)
  add_library(precompiled_${header} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_include_directories(precompiled_${header} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(precompiled_${header} PRIVATE fmt::fmt)
  target_precompile_headers(precompiled_${header} PRIVATE
                            ${PROJECT_SOURCE_DIR}/cmake/precompiled/${header}.h)
endforeach()

# spades_library(<name> <folder>... [USES <library>...] [HIDES <library>...])
#
# A static library of every source below the folders. Whoever links it also gets what it USES, but
# not the headers of what it HIDES. It takes the precompiled header that `precompiled` names.
set(precompiled platform)
function(spades_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HIDES")
  list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC fmt::fmt ${arg_USES} PRIVATE ${arg_HIDES})
  target_precompile_headers(${name} REUSE_FROM precompiled_${precompiled})
endfunction()

# One warning set for every target of the project. -Wnull-dereference stays off and
# -Wrestrict is off: GCC 12 reports false positives for both at -O2 inside nlohmann-json
# and libstdc++'s string code.
add_library(triform_warnings INTERFACE)
target_compile_options(triform_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
  # Clang (the fuzzing build) has no -Wrestrict to turn off.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# A unity build includes each source into a batch file, so GCC takes the coroutine frames
# of sources as types of a header and warns that they use file-local types; they do not
# cross a translation unit, so the warning says nothing there.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(triform_warnings INTERFACE -Wno-subobject-linkage)
endif()

# One warning set for every target of the project. -Wnull-dereference stays off and
# -Wrestrict is off: GCC 12 reports false positives for both at -O2 inside nlohmann-json
# and libstdc++'s string code.
add_library(triform_warnings INTERFACE)
target_compile_options(triform_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
  # Clang (the fuzzing build) has no -Wrestrict to turn off.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

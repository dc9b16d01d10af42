#!/usr/bin/env bash
# Installs what is missing, builds the Debug build with AddressSanitizer and UBSan and
# runs every test through CTest; then builds the libFuzzer targets with clang (build/fuzz)
# and runs each for 60 s (CTest label fuzz). Extra arguments go to both ctest runs (for
# example -L unit, which leaves out the fuzz tests).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
# Unity batches of 12 sources halve the compile time of a clean build (CI starts clean).
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRIFORM_SANITIZE=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=12
cmake --build build/test

# The fuzz build needs clang with its libFuzzer; without them it is skipped, said so.
fuzz_ready=no
probe_dir=$(mktemp -d)
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: skipped: clang++ not found (Debian's clang package brings it and libFuzzer)"
elif ! printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' |
    clang++ -x c++ - -fsanitize=fuzzer -o "$probe_dir/probe" >/dev/null 2>&1; then
  echo "fuzz: skipped: clang++ cannot link -fsanitize=fuzzer (libFuzzer is missing)"
else
  CC=clang CXX=clang++ cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug
  cmake --build build/fuzz
  fuzz_ready=yes
fi
rm -rf "$probe_dir"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j "$(nproc)" "$@"
if [ "$fuzz_ready" = yes ]; then
  ctest --test-dir build/fuzz --output-on-failure -j "$(nproc)" "$@"
fi

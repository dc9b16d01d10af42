#!/usr/bin/env bash
# Installs what is missing, builds the Release game and its tools (build/release/tools/)
# and starts the game with the given flags.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh >&2
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRIFORM_TESTS=OFF >&2
cmake --build build/release --target game_and_tools >&2
exec build/release/src/triform "$@"

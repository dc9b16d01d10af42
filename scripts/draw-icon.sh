#!/usr/bin/env bash
# Draws the game's icon (assets/Icons/triform-{64,128,256}.png) from the game itself: the
# race of docs/race.png drawn headless at three times its size, and the square around the
# player's red car and the leader's crown scaled down by triform-icon. Builds the Release
# game and tools first, as ./run.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh >&2
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRIFORM_TESTS=OFF >&2
cmake --build build/release --target game_and_tools >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/release/src/triform --headless --seed 7 --data-dir "$work/data" --log-level error \
  --autoplay --frames 170 --width 1620 --height 2880 --screenshot "$work/frame.png" >/dev/null
build/release/tools/triform-icon "$work/frame.png" --centre 525,1530 --side 480 -o assets/Icons

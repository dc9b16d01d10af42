#!/usr/bin/env bash
# Draws the pictures in docs/ headless, from a fresh data folder each, so they come out
# the same on any machine: the main screen, a climb over level 1's first pit with the
# ground in view, and the win screen with its level-reward bar, at 540x960 and at
# 720x1560 (a tall phone), plus the race start, a race among level 16's hazards, a boss fight, the market, the settings
# and the bonus stage's cow run. Builds the Release game first, as ./run.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh >&2
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRIFORM_TESTS=OFF >&2
cmake --build build/release --target triform >&2

game=build/release/src/triform
draw() {  # draw FILE ARGS...: one headless run whose last frame is FILE
  local file=$1 data
  shift
  data=$(mktemp -d)
  "$game" --headless --seed 7 --data-dir "$data" --log-level error --screenshot "$file" "$@" >/dev/null
  rm -rf "$data"
  echo "drew $file"
}

for size in 540x960 720x1560; do
  width=${size%x*} height=${size#*x}
  suffix=$([ "$size" = 540x960 ] && echo "" || echo "-$size")
  # The main screen in front of level 1, half a second after start.
  draw "docs/main-screen$suffix.png" --width "$width" --height "$height" --frames 30 --fixed-dt 0.0166667
  # The bot's plane over level 1's first pit: the pit floor and the road ahead in view.
  draw "docs/climb$suffix.png" --width "$width" --height "$height" --autoplay --frames 260
  # After level 1 the bot stops on the win screen, once it offers its way on.
  draw "docs/win$suffix.png" --width "$width" --height "$height" --autoplay --levels 1
done
# The countdown over, both cars off the line.
draw docs/race.png --autoplay --frames 170
# The market a second after a tap on Shop, with its 3D preview, and the settings window a
# second after a tap on the gear; 540x960, where the buttons stand at these shares.
draw docs/market.png --fixed-dt 0.0166667 --frames 150 --tap 1.0:0.175,0.721
draw docs/settings.png --fixed-dt 0.0166667 --frames 120 --tap 1.0:0.094,0.053
# Level 16 just after its target: the target's coins flying into the counter, a mine
# ahead on the road and the fly-by helicopter firing.
draw docs/hazards.png --autoplay --start-level 16 --frames 649 --fixed-dt 0.0166667
# The bonus stage's cow run: the bot under the falling cows, a catch's coins flying off to
# the bonus money.
draw docs/bonus-cows.png --autoplay --bonus-stage 1 --frames 330 --fixed-dt 0.0166667
# Level 20's boss fight after the first ram: the helicopter half down on its health bar,
# its rockets on the way to the car.
draw docs/boss.png --autoplay --start-level 20 --frames 1060 --fixed-dt 0.0166667

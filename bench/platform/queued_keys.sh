#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Type-ahead in a real window (under Xvfb, X11 video driver): with the left button held on a blank
# part of the main screen, 16 keys are typed (Alt+E, 14 letters that choose nothing, E for "Exit
# program"), so they wait in the keyboard buffer while the main loop follows the button. Reports,
# RUNS times, the CPU the program uses while the button stays held with the keys queued, and the
# time from the button's release to the program's exit.
# Usage: bench/platform/queued_keys.sh [RUNS] [VELDRAN]   (after ./test or ./run has built build/)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-5}
. bench/platform/window_bench.sh "${2:-}"

for run in $(seq "$runs"); do
  (cd build/run && exec "$veldran") &
  app=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^veldran$' | head -1)
  sleep 0.5
  xdotool key --window "$window" Return   # past the splash, into the main loop
  sleep 0.5
  # Bottom right of the frame: blank, neither the menu bar nor the picture nor the panel.
  xdotool mousemove --window "$window" 958 718 mousedown 1
  sleep 0.3
  xdotool key --window "$window" --delay 5 alt+e q w r t y u i o p z x c v b e
  sleep 0.5
  # While the keys sit in the buffer and the main loop follows the button, it must not spin.
  before=$(ticks)
  sleep 2
  held_ms=$(( ($(ticks) - before) * 1000 / hz ))
  start=$(date +%s%N)
  xdotool mouseup 1
  wait "$app" || true
  end=$(date +%s%N)
  app=
  echo "run $run: $(( (end - start) / 1000000 )) ms from the release to the exit;" \
       "${held_ms} ms CPU in 2 s of holding the button with the keys queued"
done

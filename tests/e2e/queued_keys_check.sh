#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Type-ahead in the real window under Xvfb: keys typed while the main loop follows a held button
# wait in the keyboard buffer, and after the release the program takes every one of them (Alt+E,
# 14 letters that choose nothing, E for "Exit program"), so it ends with status 0. The time it
# takes is printed as a figure, not judged: that the host does not wait while keys are queued is
# the rule input_wait_test checks, and bench/platform/queued_keys.sh measures.
# Usage: queued_keys_check.sh VELDRAN RUN_DIR
set -euo pipefail
veldran=$1 run_dir=$2
. "$(dirname "$0")/window_helpers.sh"

start_display

(cd "$run_dir" && exec "$veldran") &
app=$!
pids+=("$app")
find_window
xdotool key --window "$window" Return
sleep 0.5
xdotool mousemove --window "$window" 958 718 mousedown 1
sleep 0.3
keys=(alt+e q w r t y u i o p z x c v b e)
xdotool key --window "$window" --delay 5 "${keys[@]}"
sleep 0.5
kill -0 "$app" 2>/dev/null || { echo "veldran ended while the button was held"; exit 1; }

# The host waits up to 50 ms at a poll that finds nothing new, and the program polls two or three
# times for each key: waiting at them would cost the ${#keys[@]} keys at least
# ${#keys[@]} x 50 ms = $(( ${#keys[@]} * 50 )) ms. Served at once, they take a few milliseconds.
limit_ms=$(( ${#keys[@]} * 50 ))
start=$(date +%s%N)
xdotool mouseup 1
set +e
wait "$app"
status=$?
set -e
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "from the release to the exit: ${elapsed_ms} ms (waiting at every key: at least ${limit_ms} ms)"
[ "$status" -eq 0 ] || { echo "veldran ended with $status"; exit 1; }
echo "queued keys check passed"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `veldran --open LINK` in the real window under Xvfb: every link of the link journeys
# (journeys/link_*.script), a recorded link, a bad one and one whose journey ends the program.
# Each window shows, as its first screen, the frame the headless driver gives for the same link:
# the bad links' is the splash, and the window says the link's sentence on standard error.
# Usage: window_link_check.sh VELDRAN VELDRAN_HEADLESS RUN_DIR JOURNEYS_DIR
set -euo pipefail
veldran=$(realpath "$1") headless=$(realpath "$2") run_dir=$3 journeys=$4
. "$(dirname "$0")/window_helpers.sh"

start_display

# Starts the window at a link: sets app and window, as start_window does.
start_window_at() {
  (cd "$run_dir" && exec "$veldran" --open "$1" 2>"$work/stderr") &
  app=$!
  pids+=("$app")
  find_window
}

check_link() {
  local name=$1 link=$2
  headless_frame "open $link" "shot $name"
  start_window_at "$link"
  park_pointer
  compare_window "$name"
  kill -TERM "$app"
  expect_exit 0 "after a quit"
}

for script in "$journeys"/link_*.script; do
  name=$(basename "$script" .script)
  check_link "$name" "$(sed -n 's/^open //p' "$script")"
done

# A recorded journey: the road of one request, through the menus by mouse.
check_link recorded '#v1.AQ0cAQAScwJU9QIDAkDAAQMCZH0EAwJcFAID'

check_link bad '#tablet=wind'
grep -qx 'veldran: The link was not followed: there is no tablet wind.' "$work/stderr" ||
  { echo "the bad link's sentence: $(cat "$work/stderr")"; exit 1; }
headless_frame 'shot splash'
cmp -s "$work/bad.png" "$work/splash.png" || { echo "a bad link did not start at the splash"; exit 1; }

# A recorded journey that chooses "Exit program": tried before the window opens, and refused.
check_link ends '#v1.AQ0cAQASZQ'
grep -qx 'veldran: The link was not followed: its journey ends the program.' "$work/stderr" ||
  { echo "the ending link's sentence: $(cat "$work/stderr")"; exit 1; }
cmp -s "$work/ends.png" "$work/splash.png" || { echo "an ending link did not start at the splash"; exit 1; }
echo "window link check passed"

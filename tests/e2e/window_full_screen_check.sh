#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Alt+Enter under Xvfb, first with no window manager, then under openbox: each time the window
# goes to full screen and back it shows the whole frame in 4:3, as large as fits (the window's
# picture, cut to the frame and brought back to 640x350, against the headless frame), and a
# click after each change lands on the cell it was aimed at.
# Usage: window_full_screen_check.sh VELDRAN VELDRAN_HEADLESS RUN_DIR
#        (KEEP_WORK=DIR keeps the frames compared)
set -euo pipefail
veldran=$1 headless=$2 run_dir=$3
. "$(dirname "$0")/window_helpers.sh"
start_display
screen_size=1280x1024

fail() { echo "$*"; exit 1; }

# Waits up to half a minute until the window is $1 (WIDTHxHEIGHT).
window_size_is() {
  for _ in $(seq 300); do
    frame_geometry
    [ "${width}x${height}" = "$1" ] && return
    sleep 0.1
  done
  fail "$2: the window is ${width}x${height}, not $1"
}

# The frames of the journey below, from the headless driver.
headless_frame 'key Enter' 'shot main'
headless_frame 'key Enter' 'cell 1 3' 'shot menu'
headless_frame 'key Enter' 'cell 1 3' 'cell 4 5' 'cell 14 43' 'shot fire'
headless_frame 'key Enter' 'cell 1 3' 'cell 4 5' 'cell 14 43' 'click 64 112' 'shot square'

# The journey: full screen, a click on the menu's title, one on "Select tablet" and one on the
# FIRE button; back to the window, and a click on a spirit square of the picture.
journey() {
  start_window
  xdotool key --window "$window" Return
  window_size_is 960x720 "$1, at the start"
  park_pointer
  compare_window main

  xdotool key --window "$window" alt+Return
  window_size_is "$screen_size" "$1, in full screen"
  park_pointer
  compare_window main
  click_cell 1 3
  park_pointer
  compare_window menu
  click_cell 4 5
  click_cell 14 43
  park_pointer
  compare_window fire

  xdotool key --window "$window" alt+Return
  window_size_is 960x720 "$1, back in the window"
  park_pointer
  compare_window fire
  click_pixel 64 112
  park_pointer
  compare_window square

  kill -TERM "$app"
  expect_exit 0 "after a quit ($1)"
  app=
}

echo "-- no window manager"
journey "no window manager"

echo "-- openbox"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"
journey openbox
echo "window full screen check passed"

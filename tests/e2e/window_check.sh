#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real window under Xvfb: veldran refuses to start without a display; with one, a journey
# through a tablet, its spellings and a word shows the same frames as a headless run of the same
# steps and ends with status 0 through "Exit program"; SIGTERM ends it with status 0 too, and the
# display going away with status 1.
# Usage: window_check.sh VELDRAN VELDRAN_HEADLESS RUN_DIR   (KEEP_WORK=DIR keeps the frames compared)
set -euo pipefail
veldran=$1 headless=$2 run_dir=$3
. "$(dirname "$0")/window_helpers.sh"

# No display: a clear message and status 1, not an invisible window.
set +e
(cd "$run_dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$veldran" 2>"$work/err")
status=$?
set -e
[ "$status" -eq 1 ] || { echo "without a display veldran exited $status"; exit 1; }
# One line, which says what works without a display.
grep -q "^veldran: cannot open a window: no display; without one use veldran-headless, xvfb-run" \
  "$work/err" && [ "$(wc -l <"$work/err")" -eq 1 ] || { echo "not the one line: $(cat "$work/err")"; exit 1; }

start_display

# The whole journey: the splash, a tablet, a spirit square, the Spirit's spellings and one chosen,
# a word analysed, and "Exit program".
start_window
xdotool key --window "$window" Return
park_pointer
headless_frame 'key Enter' 'shot main'
compare_window main

xdotool key --window "$window" alt+e s
sleep 0.3
click_cell 14 43        # FIRE
click_pixel 64 112      # its spirit square (1, 3)
click_cell 21 45        # the Spirit's row: the list of spellings
click_cell 10 12        # the second spelling
park_pointer
headless_frame 'key Enter' 'key alt+e' 'key s' 'cell 14 43' 'click 64 112' 'cell 21 45' \
  'cell 10 12' 'shot chosen'
compare_window chosen

xdotool key --window "$window" alt+e a
sleep 0.3
xdotool type --window "$window" bitom
xdotool key --window "$window" Return
sleep 0.3
xdotool key --window "$window" x
sleep 0.3
# The program ends at the press of E, which it takes at once, so the window may be gone before
# xdotool sends the release: that error is no fault. The exit status below is the check.
xdotool key --window "$window" alt+e e 2>/dev/null || true
expect_exit 0 "after Exit program"

# A window-manager close arrives the same way as SIGTERM, as a quit event: status 0 too.
start_window
kill -TERM "$app"
expect_exit 0 "after a quit"

# The display going away ends the program at once with status 1; it does not wait on the dead
# connection.
start_window
kill -TERM "${pids[0]}"
expect_exit 1 "when the display went away"
echo "window check passed"

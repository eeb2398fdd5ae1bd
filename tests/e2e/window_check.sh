#!/usr/bin/env bash
# The real window under Xvfb: veldran refuses to start without a display; with one, a journey
# through a tablet, its spellings and a word shows the same frames as a headless run of the same
# steps and ends with status 0 through "Exit program"; SIGTERM ends it with status 0 too, and the
# display going away with status 1.
# Usage: window_check.sh VELDRAN VELDRAN_HEADLESS RUN_DIR   (KEEP_WORK=DIR keeps the frames compared)
set -euo pipefail
veldran=$1 headless=$2 run_dir=$3
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "${KEEP_WORK:-}" ] && cp -r "$work" "$KEEP_WORK"; rm -rf "$work"
}
trap cleanup EXIT

# No display: a clear message and status 1, not an invisible window.
set +e
(cd "$run_dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$veldran" 2>"$work/err")
status=$?
set -e
[ "$status" -eq 1 ] || { echo "without a display veldran exited $status"; exit 1; }
grep -q "cannot open a window" "$work/err" || { echo "no message: $(cat "$work/err")"; exit 1; }

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# The headless driver's frame of a journey: a script of steps, the frame after the last.
headless_frame() {
  printf '%s\n' "$@" >"$work/script"
  (cd "$run_dir" && "$headless" "$work/script" "$work") >/dev/null 2>&1 || [ $? -eq 124 ]
}

# The window shows the 640x350 page stretched to 4:3; bring it back to 640x350 and compare with
# the headless frame $work/$1.png. A slow machine may not have presented yet, so look again for a
# few seconds before giving up.
compare_window() {
  local differing=unknown
  for _ in $(seq 10); do
    sleep 0.5
    /usr/bin/import -window "$window" "$work/window.png"
    /usr/bin/convert "$work/window.png" -filter point -resize '640x350!' "$work/window-640.png"
    differing=$(/usr/bin/compare -metric AE -fuzz 15% "$work/window-640.png" "$work/$1.png" null: 2>&1 || true)
    [ "${differing%%.*}" -lt 500 ] 2>/dev/null && break
  done
  echo "$1: pixels differing from the headless frame: $differing"
  [ "${differing%%.*}" -lt 500 ] 2>/dev/null || { echo "the window does not show the headless frame"; exit 1; }
}

# A click on pixel (x, y) of the 640x350 page: the window is 960x720, the page's 350 lines fill its
# 720, so the middle of the pixel is at (1.5 x + 0.75, (y + 0.5) * 720 / 350).
click_pixel() {
  local wx wy
  wx=$(( (3 * $1 + 1) / 2 ))
  wy=$(( ((2 * $2 + 1) * 360) / 350 ))
  # The move settles before the button goes down, so the press lands where the pointer is.
  xdotool mousemove --sync --window "$window" "$wx" "$wy"
  sleep 0.2
  xdotool click 1
  sleep 0.3
}
click_cell() { click_pixel $(( 8 * ($2 - 1) + 4 )) $(( 14 * ($1 - 1) + 7 )); }
# Parks the pointer at the bottom right corner of the frame, where the screens compared are blank.
park_pointer() { xdotool mousemove --window "$window" 958 718; }

start_window() {
  (cd "$run_dir" && exec "$veldran") &
  app=$!
  pids+=("$app")
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^veldran$' | head -1)
  [ -n "$window" ] || { echo "no window"; exit 1; }
  sleep 0.5
}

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
set +e
timeout 10 tail --pid="$app" -f /dev/null
wait "$app"
status=$?
set -e
[ "$status" -eq 0 ] || { echo "veldran ended with $status after Exit program"; exit 1; }

# A window-manager close arrives the same way as SIGTERM, as a quit event: status 0 too.
start_window
kill -TERM "$app"
set +e
wait "$app"
status=$?
set -e
[ "$status" -eq 0 ] || { echo "veldran ended with $status after a quit"; exit 1; }

# The display going away ends the program at once with status 1; it does not wait on the dead
# connection.
start_window
kill -TERM "${pids[0]}"
set +e
timeout 10 tail --pid="$app" -f /dev/null
wait "$app"
status=$?
set -e
[ "$status" -eq 1 ] || { echo "veldran ended with $status when the display went away"; exit 1; }
echo "window check passed"

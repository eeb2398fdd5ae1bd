# SPDX-License-Identifier: MIT
# Helpers of the real-window checks, sourced by them: a private Xvfb, the headless driver's frame
# of a journey, the window's frame compared with it, clicks on the page, and the window started.
# The caller sets veldran, headless and run_dir, and sources this file before it starts anything.

# A temporary folder for the check's files, and the processes it starts (pids), ended at exit:
# the last started first, so that the program ends before its display does (a program whose
# display vanishes under it does not end cleanly). KEEP_WORK=DIR keeps a copy of the folder.
work=$(mktemp -d)
pids=()
end_all() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  if [ -n "${KEEP_WORK:-}" ]; then cp -r "$work" "$KEEP_WORK"; fi
  rm -rf "$work"
}
trap end_all EXIT

# Starts Xvfb on a free display and exports DISPLAY for it.
start_display() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")"
}

# The headless driver's frame of a journey: a script of steps, the frame after the last.
headless_frame() {
  printf '%s\n' "$@" >"$work/script"
  (cd "$run_dir" && "$headless" "$work/script" "$work") >/dev/null 2>&1 || [ $? -eq 124 ]
}

# Sets width and height to the window's size, and frame_x, frame_y, frame_w, frame_h to where the
# frame lies in it: the 4:3 frame as large as fits, centred, as the renderer places it. A window
# that has gone (one the program made again) is looked for again first.
frame_geometry() {
  local geometry
  if ! geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null); then
    find_window
    geometry=$(xdotool getwindowgeometry --shell "$window")
  fi
  eval "$(grep -E '^(WIDTH|HEIGHT)=' <<<"$geometry")"
  width=$WIDTH height=$HEIGHT
  if [ $((3 * width)) -gt $((4 * height)) ]; then
    frame_h=$height frame_w=$((4 * height / 3))
  else
    frame_w=$width frame_h=$((3 * width / 4))
  fi
  frame_x=$(((width - frame_w) / 2)) frame_y=$(((height - frame_h) / 2))
}

# The window shows the 640x350 page stretched to 4:3, as large as fits; cut the frame out of the
# window, bring it back to 640x350 and compare with the headless frame $work/$1.png. A slow
# machine may not have presented yet, so look again for up to half a minute before giving up.
compare_window() {
  local differing=unknown
  for _ in $(seq 60); do
    sleep 0.5
    frame_geometry
    /usr/bin/import -window "$window" "$work/window.png" 2>/dev/null || continue
    /usr/bin/convert "$work/window.png" -crop "${frame_w}x${frame_h}+${frame_x}+${frame_y}" +repage \
      -filter point -resize '640x350!' "$work/window-640.png"
    differing=$(/usr/bin/compare -metric AE -fuzz 15% "$work/window-640.png" "$work/$1.png" null: 2>&1 || true)
    [ "${differing%%.*}" -lt 500 ] 2>/dev/null && break
  done
  echo "$1: pixels differing from the headless frame: $differing"
  [ "${differing%%.*}" -lt 500 ] 2>/dev/null || { echo "the window does not show the headless frame"; exit 1; }
}

# A click on pixel (x, y) of the 640x350 page, at the middle of where the frame shows that pixel
# (in the 960x720 window (1.5 x + 0.75, (y + 0.5) * 720 / 350)).
click_pixel() {
  local wx wy
  frame_geometry
  wx=$((frame_x + ((2 * $1 + 1) * frame_w) / 1280))
  wy=$((frame_y + ((2 * $2 + 1) * frame_h) / 700))
  # The move settles before the button goes down, so the press lands where the pointer is.
  xdotool mousemove --sync --window "$window" "$wx" "$wy"
  sleep 0.2
  xdotool click 1
  sleep 0.3
}
click_cell() { click_pixel $(( 8 * ($2 - 1) + 4 )) $(( 14 * ($1 - 1) + 7 )); }
# Parks the pointer at the bottom right corner of the frame, where the screens compared are blank.
park_pointer() {
  frame_geometry
  xdotool mousemove --window "$window" $((frame_x + frame_w - 2)) $((frame_y + frame_h - 2))
}

# Waits up to a minute for the program to end and fails unless its status is $1 ($2 says when).
expect_exit() {
  local status
  timeout 60 tail --pid="$app" -f /dev/null || true
  set +e
  wait "$app"
  status=$?
  set -e
  [ "$status" -eq "$1" ] || { echo "veldran ended with $status $2"; exit 1; }
}

# Starts veldran in the run directory, with the environment changes given (-u VAR, then VAR=value),
# and waits for its window: sets app (the process) and window (the X window).
start_window() {
  (cd "$run_dir" && exec env "$@" "$veldran") &
  app=$!
  pids+=("$app")
  find_window
}

# Sets window to the program's visible window, once it has stood for half a second: the video
# library may make a first window and replace it when its renderer starts, and a window manager
# maps a window in steps, so a window seen once may be gone when it is asked about.
find_window() {
  local seen=
  window=
  for _ in $(seq 120); do
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^veldran$' \
      2>/dev/null | head -1) || true
    if [ -n "$window" ] && [ "$window" = "$seen" ] && xwininfo -id "$window" >/dev/null 2>&1; then
      return
    fi
    seen=$window
    sleep 0.5
  done
  echo "no window"
  exit 1
}

#!/usr/bin/env bash
# The real window under Xvfb: veldran refuses to start without a display; with one, the same
# journey as a headless run shows the same frame; SIGTERM (a window-manager close arrives the same
# way, as a quit event) ends it with status 0.
# Usage: window_check.sh VELDRAN VELDRAN_HEADLESS RUN_DIR
set -euo pipefail
veldran=$1 headless=$2 run_dir=$3
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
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

(cd "$run_dir" && exec "$veldran") &
app=$!
pids+=("$app")
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^veldran$' | head -1)
[ -n "$window" ] || { echo "no window"; exit 1; }
sleep 0.5
xdotool key --window "$window" Return
# Park the pointer at the bottom right corner of the frame, where the main screen is blank.
xdotool mousemove --window "$window" 958 718
printf 'key Enter\nshot main\n' >"$work/script"
(cd "$run_dir" && "$headless" "$work/script" "$work") >/dev/null 2>&1 || [ $? -eq 124 ]

# The window shows the 640x350 page stretched to 4:3; bring it back to 640x350 and compare. A slow
# machine may not have presented yet, so look again for a few seconds before giving up.
differing=unknown
for _ in $(seq 10); do
  sleep 0.5
  /usr/bin/import -window "$window" "$work/window.png"
  /usr/bin/convert "$work/window.png" -filter point -resize '640x350!' "$work/window-640.png"
  differing=$(/usr/bin/compare -metric AE -fuzz 15% "$work/window-640.png" "$work/main.png" null: 2>&1 || true)
  [ "${differing%%.*}" -lt 500 ] 2>/dev/null && break
done
echo "pixels differing from the headless frame: $differing"
[ "${differing%%.*}" -lt 500 ] 2>/dev/null || { echo "the window does not show the headless frame"; exit 1; }

kill -TERM "$app"
set +e
wait "$app"
status=$?
set -e
[ "$status" -eq 0 ] || { echo "veldran ended with $status after a quit"; exit 1; }
echo "window check passed"

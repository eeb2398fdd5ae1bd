#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures how fast the window types a paste: under Xvfb, with xclip holding KEYS letters and a
# line feed, Ctrl+Shift+V in "Analyze word" until the window shows the word's value (the frame
# is looked at every few tenths of a second, which short pastes would mostly measure). Reports
# keys per second.
# Usage: bench/platform/paste_speed.sh [KEYS]   (after ./test or ./run has built build/)
set -euo pipefail
cd "$(dirname "$0")/../.."
keys=${1:-20000}
work=$(mktemp -d)
pids=()
. tests/e2e/window_helpers.sh
trap end_all EXIT
start_display

text=$(head -c "$keys" /dev/zero | tr '\0' a)
printf 'key Enter\nkey alt+e\nkey a\ntype %s\nkey Enter\nshot done\n' "$text" >"$work/script"
(cd build/run && ../bin/veldran-headless "$work/script" "$work" >/dev/null 2>&1) || true
printf '%s\n' "$text" | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
pids+=($!)

(cd build/run && exec ../bin/veldran) &
app=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^veldran$' | head -1)
sleep 0.5
xdotool key --window "$window" Return
sleep 0.5
xdotool key --window "$window" alt+e a
sleep 0.5
start=$(date +%s%N)
xdotool key --window "$window" ctrl+shift+v
for _ in $(seq 600); do
  /usr/bin/import -window "$window" "$work/window.png"
  /usr/bin/convert "$work/window.png" -filter point -resize '640x350!' "$work/window-640.png"
  differing=$(/usr/bin/compare -metric AE -fuzz 15% "$work/window-640.png" "$work/done.png" null: 2>&1 || true)
  [ "${differing%%.*}" -lt 500 ] 2>/dev/null && break
done
ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "a paste of $keys keys and Enter typed in $ms ms ($(( (keys + 1) * 1000 / ms )) keys/s)"

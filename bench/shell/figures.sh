#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Figures of veldran and dictsearch as a user meets them (after ./test or ./run has built build/):
#   - start to the main screen: headless (the whole driver run of the splash, its key and the main
#     screen), and in a real window under Xvfb: process start to the window mapped, to the splash
#     first presented, and from the splash's key to the main screen presented;
#   - idle CPU of the window program at the main screen over 10 seconds;
#   - peak resident memory (VmHWM) and private memory (Private_Clean + Private_Dirty) of veldran in
#     the window, of veldran-headless through a tablet journey, and of dictsearch at its prompt.
# Usage: bench/shell/figures.sh [RUNS]   (RUNS of each timing, 10 by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10}
root=$PWD
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# The median of the numbers on standard input.
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
private_kib() { awk '/^Private_(Clean|Dirty):/ {s += $2} END {print s}' "/proc/$1/smaps_rollup"; }
peak_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

echo "== start to the main screen, median of $runs runs"
printf 'key Enter\n' >"$work/main.script"
for _ in $(seq "$runs"); do
  start=$(now_ms)
  (cd build/run && ../bin/veldran-headless "$work/main.script" >/dev/null 2>&1) || true
  echo $(( $(now_ms) - start ))
done | median | xargs printf 'headless driver, whole run: %s ms\n'

. tests/e2e/window_helpers.sh
start_display

# The window once it is mapped, looked for every 10 ms for at most 10 seconds.
find_window() {
  local found=""
  for _ in $(seq 1000); do
    found=$(xdotool search --onlyvisible --name '^veldran$' 2>/dev/null | head -1) || true
    [ -n "$found" ] && break
    sleep 0.01
  done
  [ -n "$found" ] || { echo "no window" >&2; exit 1; }
  echo "$found"
}
# The window's picture, as a number that changes when what it shows changes.
window_sum() { /usr/bin/import -window "$1" rgb:- 2>/dev/null | md5sum | cut -c1-12; }
black=$(head -c $(( 960 * 720 * 3 )) /dev/zero | md5sum | cut -c1-12)
# Waits, for at most 10 seconds, until the window no longer shows the picture summed as $2.
wait_change() {
  local deadline=$(( $(now_ms) + 10000 ))
  while [ "$(window_sum "$1")" = "$2" ]; do
    [ "$(now_ms)" -lt "$deadline" ] || { echo "the window did not change" >&2; exit 1; }
  done
}
: >"$work/mapped" ; : >"$work/splash" ; : >"$work/main"
for _ in $(seq "$runs"); do
  start=$(now_ms)
  (cd build/run && exec ../bin/veldran 2>/dev/null) &
  app=$!
  window=$(find_window)
  echo $(( $(now_ms) - start )) >>"$work/mapped"
  # A fresh window is black until the first frame is presented.
  wait_change "$window" "$black"
  echo $(( $(now_ms) - start )) >>"$work/splash"
  splash=$(window_sum "$window")
  sleep 0.3
  key_at=$(now_ms)
  xdotool key --window "$window" Return
  wait_change "$window" "$splash"
  echo $(( $(now_ms) - key_at )) >>"$work/main"
  kill -TERM "$app"; wait "$app" || true
done
echo "window: mapped $(median <"$work/mapped") ms, splash presented $(median <"$work/splash") ms," \
     "main screen $(median <"$work/main") ms after the key (screenshots taken in a loop, so each" \
     "figure includes up to one screenshot's time)"

echo "== idle CPU at the main screen"
bench/platform/idle_cpu.sh 10

echo "== memory"
(cd build/run && exec ../bin/veldran 2>/dev/null) &
app=$!
pids+=("$app")
window=$(find_window)
sleep 0.5
xdotool key --window "$window" Return alt+e s f
sleep 1
echo "veldran in the window, a tablet chosen: peak resident $(peak_kib "$app") KiB," \
     "private $(private_kib "$app") KiB"
kill -TERM "$app"; wait "$app" || true

printf 'key Enter\nkey alt+e\nkey s\nkey f\nclick 64 112\ncell 21 45\ncell 10 12\nkey alt+e\nkey d\n' \
  >"$work/journey.script"
(cd build/run && /usr/bin/time -f '%M' -o "$work/headless.kib" ../bin/veldran-headless \
   "$work/journey.script" >/dev/null 2>&1) || true
echo "veldran-headless through a tablet, its spellings and the dictionary: peak resident" \
     "$(tail -1 "$work/headless.kib") KiB"

mkfifo "$work/in"
(cd build/run && exec ../bin/dictsearch <"$work/in" >/dev/null) &
search=$!
exec 4>"$work/in"
sleep 0.5
echo "dictsearch at its prompt: peak resident $(peak_kib "$search") KiB, private" \
     "$(private_kib "$search") KiB"
printf 'E' >&4
exec 4>&-
wait "$search" || true

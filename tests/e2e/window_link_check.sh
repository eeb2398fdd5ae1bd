#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `veldran --open LINK` in the real window under Xvfb: every link of the link journeys
# (journeys/link_*.script), a recorded link, a bad one, one whose journey ends the program, and
# links mutated from recorded ones.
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
# A word with a blank, as the headless driver's open step takes it too.
check_link blank 'analyze=a b'

# Three of the links mutated from recorded ones (one followed, one refused midway, the garbled
# link; the page and the headless driver take them all): the same answer as the headless
# driver's, the same frame and the same sentence (or none).
n=0
while IFS=$'\t' read -r link reason; do
  n=$((n + 1))
  check_link "mutation$n" "$link"
  said=$(cat "$work/stderr")
  expected=${reason:+veldran: The link was not followed: $reason}
  [ "$said" = "$expected" ] || { echo "mutation $n: said '$said', expected '$expected'"; exit 1; }
done < <(/usr/bin/python3 -c '
import sys; sys.path.insert(0, sys.argv[1]); import link_mutations
for link, reason in link_mutations.SAMPLE[:2] + link_mutations.SAMPLE[-1:]: print(link + "\t" + reason)' "$(dirname "$0")")
echo "window link check passed"

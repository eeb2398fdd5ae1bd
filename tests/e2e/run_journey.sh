#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one journey of veldran on the headless driver in the run directory and compares every
# screen it takes with the expected file beside the script.
# A journey is journeys/NAME.script; its line "# status: N" gives the expected exit status, and
# each "screen SHOT" step is compared with journeys/NAME.SHOT.txt. A step the driver drops (the
# program never took it) fails the journey, unless a line "# dropped: N" says that the step on
# line N of the script is meant to be dropped.
# A journey that needs other data runs in a scratch copy of the run directory, changed by its lines
#   "# without: FILE"          FILE is left out of the copy;
#   "# edit: FILE SED-SCRIPT"  FILE is rewritten by GNU sed with SED-SCRIPT (\xHH names a byte).
# Usage: run_journey.sh VELDRAN_HEADLESS RUN_DIR SCRIPT [--update]
set -euo pipefail
headless=$(realpath "$1") run_dir=$2 script=$(realpath "$3") update=${4:-}
name=$(basename "$script" .script)
dir=$(dirname "$script")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected_status=$(sed -n 's/^# status: *//p' "$script" | head -1)
if grep -qE '^# (without|edit): ' "$script"; then
  mkdir "$work/run"
  cp -R "$run_dir"/. "$work/run"
  run_dir=$work/run
  while read -r file; do rm -f "$run_dir/$file"; done < <(sed -n 's/^# without: *//p' "$script")
  while read -r file edit; do
    sed -i -e "$edit" "$run_dir/$file"
  done < <(sed -n 's/^# edit: *//p' "$script")
fi
set +e
(cd "$run_dir" && "$headless" "$script" "$work" >"$work/stdout" 2>"$work/stderr")
status=$?
set -e
failed=0
if [ "$status" != "${expected_status:-124}" ]; then
  echo "$name: exit status $status, expected ${expected_status:-124}"; cat "$work/stderr"; failed=1
fi
dropped=$(sed -n "s|^veldran-headless: step .*:\([0-9]*\) not consumed .*; dropped\$|\1|p" \
  "$work/stderr" | sort -un | paste -sd' ')
meant=$(sed -n 's/^# dropped: *//p' "$script" | sort -un | paste -sd' ')
if [ "$dropped" != "$meant" ]; then
  echo "$name: the driver dropped the steps of lines '${dropped}', the journey means '${meant}'"
  cat "$work/stderr"; failed=1
fi
for shot in $(sed -n 's/^screen *//p' "$script"); do
  expected="$dir/$name.$shot.txt"
  if [ "$update" = --update ]; then cp "$work/$shot.txt" "$expected"; continue; fi
  if ! diff -u "$expected" "$work/$shot.txt"; then echo "$name: screen $shot differs"; failed=1; fi
done
exit $failed

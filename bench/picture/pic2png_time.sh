#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times pic2png as whole processes on the five shipped pictures: the mean wall time of a run and
# the size of the PNG file it writes. With REFERENCE set to a command line in which {in} and {out}
# stand for the picture and the PNG file, the same is measured for that command, and the ratio.
# Usage: bench/picture/pic2png_time.sh [RUNS] [PIC2PNG]   (after ./test or ./run has built build/)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-50}
pic2png=${2:-build/bin/pic2png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Mean milliseconds of RUNS runs of the command line "$@" (with {in} and {out} replaced).
mean_ms() {
  local in=$1 out=$2
  shift 2
  local cmd=("${@//\{in\}/$in}")
  cmd=("${cmd[@]//\{out\}/$out}")
  local start end
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do "${cmd[@]}" >/dev/null 2>&1; done
  end=$(date +%s%N)
  awk "BEGIN {printf \"%.3f\", ($end - $start) / 1e6 / $runs}"
}

total=0 reference_total=0
for name in b_cross air water fire earth; do
  in=build/run/$name.pic
  ms=$(mean_ms "$in" "$work/$name.png" "$pic2png" {in} {out})
  total=$(awk "BEGIN {print $total + $ms}")
  line="$name: pic2png $ms ms, $(stat -c %s "$work/$name.png") bytes"
  if [ -n "${REFERENCE:-}" ]; then
    read -r -a reference <<<"$REFERENCE"
    rms=$(mean_ms "$in" "$work/$name-reference.png" "${reference[@]}")
    reference_total=$(awk "BEGIN {print $reference_total + $rms}")
    line+="; reference $rms ms, $(stat -c %s "$work/$name-reference.png") bytes"
  fi
  echo "$line"
done
echo "five pictures: pic2png $total ms"
if [ -n "${REFERENCE:-}" ]; then
  echo "five pictures: reference $reference_total ms;" \
       "pic2png / reference = $(awk "BEGIN {printf \"%.2f\", $total / $reference_total}")"
fi

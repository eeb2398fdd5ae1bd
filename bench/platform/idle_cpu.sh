#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the CPU that veldran uses while it waits for input in a real window (under Xvfb, X11
# video driver): the process's user+system time over a quiet interval, as a percentage.
# Usage: bench/platform/idle_cpu.sh [SECONDS] [VELDRAN]   (after ./test or ./run has built build/)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-10}
. bench/platform/window_bench.sh "${2:-}"
(cd build/run && exec "$veldran") &
app=$!
timeout 10 xdotool search --sync --onlyvisible --name '^veldran$' >/dev/null
sleep 0.5
xdotool key Return   # past the splash, into the main loop
sleep 1
before=$(ticks)
sleep "$seconds"
after=$(ticks)
echo "veldran idle in the main loop: $(( (after - before) * 1000 / hz )) ms CPU in ${seconds} s" \
     "($(awk "BEGIN {printf \"%.2f\", ($after - $before) * 100 / $hz / $seconds}")%)"

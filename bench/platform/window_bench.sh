# SPDX-License-Identifier: MIT
# What the benchmarks of the real window share, sourced from the top of the source tree: the
# window checks' helpers (tests/e2e/window_helpers.sh: $work, $pids, ended at exit) with an Xvfb
# display started, the program to measure in $veldran (the path given, build/bin/veldran by
# default), $app for its process, and ticks, the CPU time $app has used in clock ticks, $hz a
# second.
# Usage: . bench/platform/window_bench.sh [VELDRAN]
veldran=$(realpath "${1:-build/bin/veldran}")
. tests/e2e/window_helpers.sh
start_display
app=
ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
hz=$(getconf CLK_TCK)

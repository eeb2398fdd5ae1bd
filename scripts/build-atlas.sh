#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the atlas of the four tablets into OUTDIR (build/atlas by default): index.html, a page
# for each tablet, all.html for printing the whole atlas, the tablets' pictures as PNG, and the
# pages' style sheet and script. Builds the atlas maker and the run directory it reads first.
# With --program PAGE the atlas lies beside veldran's web page, at the address PAGE from the
# atlas, and its names link to the program's screens (the web build's atlas).
# Usage: scripts/build-atlas.sh [--program PAGE] [OUTDIR]   (OUTDIR relative to the current
#        directory); JOBS sets how many compile at once (default: the number of processors).
set -euo pipefail
# OUTDIR is taken from where the script is called; the default lies in the source tree.
program=()
if [ "${1:-}" = --program ]; then
  program=(--program "$2")
  shift 2
fi
out=$(realpath -m "${1:-$(dirname "$0")/../build/atlas}")
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${JOBS:-$(nproc)}" --target atlasmaker run_directory >/dev/null
build/bin/atlasmaker "${program[@]}" build/run "$out"

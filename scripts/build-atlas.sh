#!/usr/bin/env bash
# Builds the atlas of the four tablets into OUTDIR (build/atlas by default): index.html, a page
# for each tablet, all.html for printing the whole atlas, the tablets' pictures as PNG, and the
# pages' style sheet and script. Builds the atlas maker and the run directory it reads first.
# Usage: scripts/build-atlas.sh [OUTDIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/atlas}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target atlasmaker run_directory >/dev/null
build/bin/atlasmaker build/run "$out"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the pictures of the README's guide from the scripts beside them in docs/guide/, with the
# headless driver on the shipped data: each NAME.script ends with "shot NAME" and gives
# docs/guide/NAME.png, the 640x350 frame shown at 4:3 as the window shows it. docs/guide/atlas.png
# is the atlas made from the same data, in headless Chromium (tests/atlas/atlas_picture.py).
#   scripts/guide-pictures.sh           builds what it needs and rewrites the pictures
#   scripts/guide-pictures.sh --check   makes them afresh elsewhere and fails when a committed
#                                       picture differs from what the program shows now
# JOBS sets how many compile at once (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
guide=docs/guide
headless=build/bin/veldran-headless
if [ "$mode" != --check ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"${JOBS:-$(nproc)}" --target veldran-headless atlasmaker run_directory >/dev/null
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
# Compares the picture made as $out/NAME.png with docs/guide/NAME.png (--check), or puts it there.
settle() {
  local name=$1 made=$out/$1.png
  if [ "$mode" = --check ]; then
    differing=$(/usr/bin/compare -metric AE "$made" "$guide/$name.png" null: 2>&1 || true)
    if [ "$differing" != 0 ]; then
      echo "$guide/$name.png differs from what the program shows ($differing pixels):" \
           "run scripts/guide-pictures.sh" >&2
      status=1
    fi
  else
    cp "$made" "$guide/$name.png"
    echo "$guide/$name.png"
  fi
}
for script in "$guide"/*.script; do
  name=$(basename "$script" .script)
  (cd build/run && "../../$headless" "../../$script" "$out") >/dev/null 2>&1 || [ $? -eq 124 ]
  [ -f "$out/$name.png" ] || { echo "$script: no shot $name" >&2; exit 1; }
  /usr/bin/convert "$out/$name.png" -filter point -resize '640x480!' "$out/$name.png"
  settle "$name"
done
build/bin/atlasmaker build/run "$out/atlas"
/usr/bin/python3 tests/atlas/atlas_picture.py "$out/atlas" "$out/atlas.png"
settle atlas
exit $status

#!/usr/bin/env bash
# Builds veldran's web page into build/web/ (index.html, veldran.js, veldran.wasm and veldran.data,
# the run directory packed as the program's current directory) with Debian's Emscripten, in a
# tree of its own, build/web-build. The glyph table and the run directory come from the native
# build in build/, which this brings up to date first. Called by ./run web and ./test.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target platform_pc run_directory

# Emscripten's JavaScript optimizer needs Debian's node modules.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release \
  -DVELDRAN_NATIVE_BUILD="$PWD/build" >/dev/null
cmake --build build/web-build -j"$jobs" --target veldran

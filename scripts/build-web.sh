#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds veldran's web page into build/web/ with Debian's Emscripten, in a tree of its own,
# build/web-build: index.html, page.js and the web app manifest, veldran.js, veldran.wasm and
# veldran.data (the run directory packed as the program's current directory), the manifest's
# icons (the icon maker's, from the native build), the pictures' text alternatives, the atlas of
# the tablets' names where scripts/build-atlas.sh exists, and last the service worker, which keeps
# every file then in build/web/ for offline use. The glyph table, the run directory and the icons
# come from the native build in build/, which this brings up to date first. Then the page for
# any static host: build/veldran-web-VERSION.tar.gz, the files of build/web/ in a folder
# veldran-web-VERSION/ with HOSTING.md, which says what the host must send. Called by ./run web
# and ./test. JOBS sets how many compile at once (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
web=build/web

# A native build that exists keeps its own settings (./test's has the package's flags), so that
# the page never costs it a second build.
if [ -f build/CMakeCache.txt ]; then
  cmake -S . -B build >/dev/null
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j"$jobs" --target platform_pc run_directory packaging_files

mkdir -p "$web"
rm -rf "$web/atlas"
if [ -x scripts/build-atlas.sh ]; then
  scripts/build-atlas.sh --program ../index.html "$web/atlas"
fi
atlas=OFF
[ -f "$web/atlas/index.html" ] && atlas=ON

# Emscripten's JavaScript optimizer needs Debian's node modules. VELDRAN_WERROR=ON in the
# environment (as ./test sets it) makes the compiler's warnings errors, and the web tree keeps
# it, as a build tree keeps its options.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release \
  -DVELDRAN_NATIVE_BUILD="$PWD/build" -DVELDRAN_WEB_ATLAS=$atlas \
  ${VELDRAN_WERROR:+-DVELDRAN_WERROR="$VELDRAN_WERROR"} >/dev/null
cmake --build build/web-build -j"$jobs" --target veldran

rm -rf "$web/icons"
mkdir -p "$web/icons"
for size in 32 48 128 256; do
  cp "build/packaging/icons/${size}x${size}/veldran.png" "$web/icons/veldran-$size.png"
done

# A tablet's atlas page is named only where the atlas was built with it.
awk -F'\t' -v OFS='\t' -v web="$web" '
  /^#/ || NF < 2 { next }
  NF >= 3 && system("test -f \"" web "/" $3 "\"") != 0 { NF = 2 }
  { print }' data/picture_texts.tsv > "$web/picture-texts.tsv"

# The service worker last, over every file the page now has.
scripts/write-service-worker.sh "$web"

# The tarball: its files in name order, owned by nobody in particular, dated by the last commit
# (or now, outside a git tree), so that the same page makes the same tarball.
version=$(sed -n 's/^project(veldran VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "build-web.sh: no version in CMakeLists.txt" >&2; exit 1; }
name=veldran-web-$version
stage=build/web-tarball
rm -rf "$stage" build/veldran-web-*.tar.gz
mkdir -p "$stage"
cp -a "$web" "$stage/$name"
cp platform/host/web/HOSTING.md "$stage/$name/HOSTING.md"
stamp=$(git log -1 --format=%ct 2>/dev/null || date +%s)
tar -C "$stage" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$stamp" \
  --mode='u+rwX,go+rX,go-w' -cf - "$name" | gzip -9n > "build/$name.tar.gz"
rm -rf "$stage"
echo "the page for a static host: build/$name.tar.gz" >&2

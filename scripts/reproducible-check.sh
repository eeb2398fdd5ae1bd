#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/reproducible-check.sh [WORK]: builds the last commit twice, in two folders of different
# names and one after the other, and compares the Debian package and the page's tarball byte for
# byte (diffoscope, when installed, says where they differ). Each folder is a fresh clone of the
# commit, built as ./test builds it (one tree for the package, the page beside it). WORK (a new
# temporary folder by default) is kept for a look at what differed. JOBS sets how many compile at
# once. Too slow for every ./test run, which checks only the cheap half (scripts/check-shipped.py).
set -euo pipefail
cd "$(dirname "$0")/.."
work=${1:-$(mktemp -d)}
mkdir -p "$work"
commit=$(git rev-parse HEAD)
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
  echo "reproducible-check.sh: the tree has changes that are not committed; building $commit" >&2

build_in() {
  local dir=$1 started
  started=$(date +%s)
  rm -rf "$dir"
  git clone -q --no-hardlinks . "$dir"
  git -C "$dir" checkout -q --detach "$commit"
  (
    cd "$dir"
    scripts/configure-package-build.sh build -DVELDRAN_BENCH=OFF
    VELDRAN_PACKAGE_TREE=build ./run package >/dev/null
    scripts/build-web.sh
  ) >"$dir.log" 2>&1 || { echo "the build in $dir failed: $dir.log" >&2; exit 1; }
  echo "built in $dir in $(( $(date +%s) - started )) s"
}

build_in "$work/first"
build_in "$work/second-folder"

status=0
for first in "$work/first/build/"veldran_*_amd64.deb "$work/first/build/"veldran-web-*.tar.gz; do
  name=$(basename "$first")
  second="$work/second-folder/build/$name"
  if cmp "$first" "$second"; then
    echo "the same bytes: $name ($(sha256sum <"$first" | cut -c1-16))"
  else
    status=1
    command -v diffoscope >/dev/null && diffoscope "$first" "$second" | head -100 || true
  fi
done
for dir in "$work/first" "$work/second-folder"; do
  /usr/bin/python3 "$dir/scripts/check-shipped.py" --source "$dir" \
    --deb "$(ls "$dir"/build/veldran_*_amd64.deb)" \
    --tarball "$(ls "$dir"/build/veldran-web-*.tar.gz)" || status=1
done
exit $status

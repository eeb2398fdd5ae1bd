#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/write-service-worker.sh WEB_DIR: writes WEB_DIR/sw.js, the page's service worker, from
# platform/host/web/service_worker.js.in with the lists of every other file in WEB_DIR: the
# program's (index.html as "./", the page's own address) and the atlas's. Its cache's name holds a digest of those files, so a page whose files
# changed gets a new cache and the old one is dropped. Called by scripts/build-web.sh last.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/write-service-worker.sh WEB_DIR" >&2; exit 2; }
web=$1
template="$(dirname "$0")/../platform/host/web/service_worker.js.in"
mapfile -t files < <(cd "$web" && find . -type f ! -name sw.js | sed 's|^\./||' | LC_ALL=C sort)
version=$(cd "$web" && sha256sum "${files[@]}" | sha256sum | cut -c1-16)
program='"./"'
atlas=''
for f in "${files[@]}"; do
  case $f in
    index.html) ;;
    atlas/*) atlas+="${atlas:+, }\"$f\"" ;;
    *) program+=", \"$f\"" ;;
  esac
done
sed -e "s|@VERSION@|$version|" -e "s|@PROGRAM_FILES@|$program|" -e "s|@ATLAS_FILES@|$atlas|" \
  "$template" > "$web/sw.js"

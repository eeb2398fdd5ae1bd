#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/write-service-worker.sh WEB_DIR: writes WEB_DIR/sw.js, the page's service worker, from
# platform/host/web/service_worker.js.in with the list of every other file in WEB_DIR (and "./",
# the page's own address). Its cache's name holds a digest of those files, so a page whose files
# changed gets a new cache and the old one is dropped. Called by scripts/build-web.sh last.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/write-service-worker.sh WEB_DIR" >&2; exit 2; }
web=$1
template="$(dirname "$0")/../platform/host/web/service_worker.js.in"
mapfile -t files < <(cd "$web" && find . -type f ! -name sw.js | sed 's|^\./||' | LC_ALL=C sort)
version=$(cd "$web" && sha256sum "${files[@]}" | sha256sum | cut -c1-16)
list='"./"'
for f in "${files[@]}"; do list+=", \"$f\""; done
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$list|" "$template" > "$web/sw.js"

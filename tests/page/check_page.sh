#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tests/page/check_page.sh WEB_DIR: the npm-based checks of the built page (check_page.mjs:
# Lighthouse and axe-core in Debian's Chromium). The packages are installed with npm ci from the
# lock file into tests/page/node_modules, and kept there until the lock file changes.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: tests/page/check_page.sh WEB_DIR" >&2; exit 2; }
web=$(cd "$1" && pwd)
cd "$(dirname "$0")"
stamp=node_modules/.installed-from-lock
lock=$(sha256sum package-lock.json | cut -d' ' -f1)
if [ "$(cat "$stamp" 2>/dev/null)" != "$lock" ]; then
  npm ci --no-audit --no-fund --loglevel=error
  echo "$lock" > "$stamp"
fi
CHROME_PATH=${CHROME_PATH:-/usr/bin/chromium} node check_page.mjs "$web"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tests/page/check_page.sh WEB_DIR: the npm-based checks of the built page (check_page.mjs:
# Lighthouse and axe-core in Debian's Chromium), with the packages install_packages.sh keeps
# in tests/page/node_modules.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: tests/page/check_page.sh WEB_DIR" >&2; exit 2; }
web=$(cd "$1" && pwd)
cd "$(dirname "$0")"
./install_packages.sh
CHROME_PATH=${CHROME_PATH:-/usr/bin/chromium} node check_page.mjs "$web"

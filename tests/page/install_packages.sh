#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the npm packages the checks of the page and of the atlas use (Lighthouse, axe-core,
# Puppeteer) with npm ci from tests/page/package-lock.json into tests/page/node_modules, and
# keeps them there until the lock file changes. Checks that run side by side call it at once:
# the first installs while the others wait on a lock of this script's own file.
set -euo pipefail
cd "$(dirname "$0")"
exec 9<install_packages.sh
flock 9
stamp=node_modules/.installed-from-lock
lock=$(sha256sum package-lock.json | cut -d' ' -f1)
if [ "$(cat "$stamp" 2>/dev/null)" != "$lock" ]; then
  npm ci --no-audit --no-fund --loglevel=error
  echo "$lock" > "$stamp"
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the npm packages the checks of the page and of the atlas use (Lighthouse, axe-core,
# Puppeteer) with npm ci from tests/page/package-lock.json into tests/page/node_modules, and
# keeps them there until the lock file changes.
set -euo pipefail
cd "$(dirname "$0")"
stamp=node_modules/.installed-from-lock
lock=$(sha256sum package-lock.json | cut -d' ' -f1)
if [ "$(cat "$stamp" 2>/dev/null)" != "$lock" ]; then
  npm ci --no-audit --no-fund --loglevel=error
  echo "$lock" > "$stamp"
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a check of the web page or the atlas in Debian's Chromium, or skips it (exit status 77,
# which CTest counts as skipped) with a line saying what is missing: the page scripts/build-web.sh
# writes, Chromium and its driver, Selenium, or (with --node) Node.js and npm. With --node the
# page checks' npm packages (tests/page/package-lock.json) are installed first; with --needs FILE
# the check also skips while the web build has not made FILE.
# Usage: browser_or_skip.sh WEB_DIR [--node] [--needs FILE] COMMAND [ARGUMENT...]
set -euo pipefail
web=$1
shift
node=
needs=()
while [ $# -gt 0 ]; do
  case "$1" in
    --node) node=yes; shift ;;
    --needs) needs+=("$2"); shift 2 ;;
    *) break ;;
  esac
done

skip() {
  echo "skipped: $1"
  exit 77
}
[ -f "$web/index.html" ] || skip "no web build in $web (scripts/build-web.sh makes it)"
for file in "${needs[@]}"; do
  [ -e "$file" ] || skip "no $file (scripts/build-web.sh makes it)"
done
[ -x /usr/bin/chromium ] || skip "no /usr/bin/chromium (Debian's chromium)"
[ -x /usr/bin/chromedriver ] || skip "no /usr/bin/chromedriver (Debian's chromium-driver)"
/usr/bin/python3 -c 'import selenium' 2>/dev/null || skip "no Selenium (python3-selenium)"
if [ -n "$node" ]; then
  command -v node >/dev/null && command -v npm >/dev/null || skip "no node and npm"
  "$(dirname "$0")/../page/install_packages.sh"
fi
exec "$@"

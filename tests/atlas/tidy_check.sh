#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every page of a freshly made atlas through Debian's tidy: no error, and no warning but one
# tidy 5.6 gives on every page because it predates the attribute (aria-current, which marks
# the navigation's link to the page itself).
# Usage: tidy_check.sh ATLASMAKER RUN_DIR
set -euo pipefail
atlasmaker=$1 run_dir=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$atlasmaker" "$run_dir" "$out/atlas"
failed=0
for page in "$out"/atlas/*.html; do
  set +e
  report=$(tidy -q -e "$page" 2>&1)
  status=$?
  set -e
  unexpected=$(grep -v 'proprietary attribute "aria-current"' <<<"$report" || true)
  if [ "$status" -ge 2 ] || [ -n "$unexpected" ]; then
    echo "$(basename "$page"): tidy exits $status"
    echo "$unexpected"
    failed=1
  fi
done
exit $failed

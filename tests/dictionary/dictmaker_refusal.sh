#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The dictionary maker as the build runs it: a lexicon line that would break the dictionary
# window's columns stops it with exit status 1 and a message naming the line, and no dictionary
# is written.
# Usage: dictmaker_refusal.sh DICTMAKER SPIRIT_TXT
set -euo pipefail
dictmaker=$1 spirit=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '# WORD\tGLOSS\tSOURCE\nZORGE\tBE FRIENDLY UNTO ME\tCALL 1\nZACAR\tMOVE AND SHOW YOURSELVES\tCALL 1\n' \
  >"$work/lexicon.tsv"
set +e
"$dictmaker" "$work/lexicon.tsv" "$spirit" "$work/enocdic.txt" 2>"$work/stderr"
status=$?
set -e
expected="dictmaker: $work/lexicon.tsv: lexicon line 3: the meaning \"MOVE AND SHOW YOURSELVES\""
expected+=" has 24 characters, but at most 23 end before the value's column"
failed=0
[ "$status" = 1 ] || { echo "exit status $status, expected 1"; failed=1; }
[ "$(cat "$work/stderr")" = "$expected" ] || { echo "message: $(cat "$work/stderr")"; failed=1; }
[ ! -e "$work/enocdic.txt" ] || { echo "a dictionary was written"; failed=1; }
exit $failed

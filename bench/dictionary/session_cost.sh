#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole-process cost of one dictsearch session of 100 string searches, next to 100 runs of
# grep -F over the same dictionary file (what a bulletin board would pay for a shell-script
# search instead). Uses hyperfine when it is installed (Debian package hyperfine), else bash's
# own clock over a number of rounds.
#
#   bench/dictionary/session_cost.sh [BUILD_DIR]   (default: build)
set -euo pipefail

build_dir=${1:-build}
program=$(realpath "$build_dir/bin/dictsearch")
run_dir=$(realpath "$build_dir/run")
dictionary=$run_dir/eno_sa.dic
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 100 search texts: entry words spread over the whole file, in the file's own order.
grep -aP '^[A-Z]+\t' "$dictionary" | cut -f1 | awk 'NR % 7 == 1' | head -n 100 > "$work/words"
[ "$(wc -l < "$work/words")" -eq 100 ] || { echo "need 100 entry words" >&2; exit 1; }

# One session: W, the word, a key for " press any key", 100 times, then E.
while read -r word; do printf 'w%s\n ' "$word"; done < "$work/words" > "$work/session"
printf 'e' >> "$work/session"

cat > "$work/dictsearch_session.sh" <<SCRIPT
cd "$run_dir" && "$program" < "$work/session" > /dev/null
SCRIPT
cat > "$work/grep_runs.sh" <<SCRIPT
while read -r word; do grep -F -- "\$word" "$dictionary" > /dev/null || true; done < "$work/words"
SCRIPT

if command -v hyperfine > /dev/null; then
    hyperfine --warmup 3 --min-runs 30 -N \
        --command-name "dictsearch, one session of 100 searches" "bash $work/dictsearch_session.sh" \
        --command-name "grep -F, 100 runs" "bash $work/grep_runs.sh"
else
    rounds=30
    for name in dictsearch_session grep_runs; do
        start=$(date +%s%N)
        for _ in $(seq $rounds); do bash "$work/$name.sh"; done
        end=$(date +%s%N)
        echo "$name: $(( (end - start) / rounds / 1000 )) us a run (mean of $rounds)"
    done
fi

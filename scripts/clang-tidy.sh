#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs clang-tidy (Debian's clang-tidy 14, the checks in .clang-tidy, every finding an error) over
# the project's own C++ sources that a build tree compiles, as its compile_commands.json lists
# them (not the generated sources inside the build tree). Fails when a file has a finding.
#   scripts/clang-tidy.sh build                     every source the native build compiles
#   scripts/clang-tidy.sh build-sanitize fuzz       only those under fuzz/ (the clang build's)
#   scripts/clang-tidy.sh build/web-build platform/host/web shell/main_web.cpp
#                                                   the web build's own, for Emscripten's target
# JOBS sets how many files are checked at once (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ ! -f "$1/compile_commands.json" ]; then
  echo "usage: $0 BUILD_DIR [FOLDER|FILE...]   (BUILD_DIR with a compile_commands.json)" >&2
  exit 2
fi
build=$1
shift
jobs=${JOBS:-$(nproc)}

# The sources, relative to the tree, each once, the build trees' own left out.
sources=$(python3 - "$build/compile_commands.json" "$@" <<'PY'
import json, os, sys
root = os.getcwd()
folders = sys.argv[2:]
seen = set()
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    rel = os.path.relpath(path, root)
    if rel.startswith("..") or rel.split(os.sep)[0].startswith("build"):
        continue
    if folders and not any(rel == f or rel.startswith(f.rstrip("/") + "/") for f in folders):
        continue
    if rel not in seen:
        seen.add(rel)
        print(rel)
PY
)
if [ -z "$sources" ]; then
  echo "no sources of the project in $build/compile_commands.json" >&2
  exit 1
fi
# A tree that Emscripten compiles (its em++ is Debian's clang 14 with a target and a sysroot of
# its own): clang-tidy parses its sources as em++ would.
extra=()
if grep -q '"command": "[^ "]*/em++ ' "$build/compile_commands.json"; then
  extra=(--extra-arg=--target=wasm32-unknown-emscripten
         --extra-arg=--sysroot="$(em-config CACHE)/sysroot" --extra-arg=-D__EMSCRIPTEN__)
fi
echo "clang-tidy: $(wc -l <<<"$sources") files from $build, $jobs at a time"
# A few files to a call: fewer processes, and still a fair share of the work for each job.
xargs -P"$jobs" -n4 clang-tidy-14 -p "$build" --quiet "${extra[@]}" <<<"$sources" 2> >(grep -vE \
  '^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^$' >&2)

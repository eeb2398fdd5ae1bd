#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/configure-package-build.sh TREE [CMAKE_OPTION]...: configures the build tree TREE as the
# Debian package is built: the prefix /usr, no CMake build type of its own, and the flags of a
# Debian package build (dpkg-buildflags: optimised, hardened, with the preprocessor's share, and
# the source folder's path mapped to "." so that no builder's path reaches the programs). ./run
# package configures build-package/ with it; ./test configures its one build, build/, with it,
# which then serves both the tests and the package.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: scripts/configure-package-build.sh TREE [CMAKE_OPTION]..." >&2
  exit 2
fi
tree=$1
shift

scripts/install-packages.sh dpkg-dev >&2
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The tree's own path, where the generated sources lie, named "build" whatever the tree is called
# (a later map wins over Debian's "."), so that every such tree makes the same programs.
tree_map=-ffile-prefix-map=$(realpath -m "$tree")=build
cflags="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS) $tree_map"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) $tree_map"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  "$@" >/dev/null

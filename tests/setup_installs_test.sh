#!/usr/bin/env bash
# What tools/setup PURPOSE installs holds every program that the build's
# configuration looks for (its SF36_PROGRAM_* entries in BUILD's cache):
# each by the package dpkg says it comes from, so that the build and its
# packages go through on a fresh system after the set-up alone.
#   setup_installs_test.sh SOURCE_DIR BUILD_DIR PURPOSE
set -euo pipefail
source_dir=$(realpath "$1")
build=$(realpath "$2")
purpose=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

installs=$("$source_dir/tools/setup" "$purpose" --list)
programs=$(sed -n 's/^SF36_PROGRAM_[A-Z0-9_]*:FILEPATH=//p' "$build/CMakeCache.txt")
[ -n "$programs" ] || fail "$build/CMakeCache.txt has no SF36_PROGRAM_* entry"
missing=""
while read -r path; do
  package=$(dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "${path#/usr}") || fail "no package holds $path"
  package=${package%%:*}
  if grep -qxF "$package" <<<"$installs"; then
    echo "$(basename "$path"): $package, which tools/setup $purpose installs"
  elif [ "$(dpkg-query -W -f='${Essential}' "$package")" = yes ]; then
    echo "$(basename "$path"): $package, essential: on every Debian system"
  else
    missing+=" $(basename "$path") ($package)"
  fi
done <<<"$programs"
[ -z "$missing" ] || fail "tools/setup $purpose does not install:$missing"

#!/usr/bin/env bash
# make_debs.sh BUILD_DIR OUT_DIR: the two Debian packages from a built tree.
set -euo pipefail
build=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
rm -f "$out"/sf36_*.deb "$out"/sf36-score_*.deb
log=$(mktemp)
(cd "$build" && cpack -G DEB -B "$out" >"$log" 2>&1) || { cat "$log" >&2; exit 1; }
rm -rf "$out/_CPack_Packages" "$log"

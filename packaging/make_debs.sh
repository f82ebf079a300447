#!/usr/bin/env bash
# make_debs.sh BUILD_DIR OUT_DIR: the two Debian packages from a built tree.
set -euo pipefail
build=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
rm -f "$out"/sf36_*.deb "$out"/sf36-score_*.deb
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"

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

# A package whose program holds static libraries names their source
# packages in Built-Using, which CPack cannot write: the package is
# unpacked, given the field and packed again.
for deb in "$out"/*.deb; do
  package=$(dpkg-deb -f "$deb" Package)
  listed=$build/packaging/$package/static-libraries
  [ -s "$listed" ] || continue
  sources=$(while read -r archive || [ -n "$archive" ]; do
    path=$(realpath -e "$archive")
    from=$(dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "${path#/usr}") ||
      { echo "make_debs.sh: no Debian package holds $path" >&2; exit 1; }
    dpkg-query -W -f='${source:Package} (= ${source:Version})\n' "${from%%: *}"
  done <"$listed" | sort -u | paste -sd, - | sed 's/,/, /g')
  tree=$(mktemp -d)
  dpkg-deb -R "$deb" "$tree/root"
  sed -i "/^Depends:/a Built-Using: $sources" "$tree/root/DEBIAN/control"
  dpkg-deb --root-owner-group -Zgzip -b "$tree/root" "$deb" >/dev/null
  rm -rf "$tree"
done

#!/usr/bin/env bash
# DEB's copyright file names every shared library that its program links
# (objdump's NEEDED, found where ldd finds it), by the package it comes from
# and that package's source and version.
#   deb_copyright_check.sh DEB
set -euo pipefail
deb=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
package=$(dpkg-deb -f "$deb" Package)
dpkg-deb -x "$deb" "$work"
copyright=$work/usr/share/doc/$package/copyright
program=$work/usr/bin/$package
needed=$(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }')
[ -n "$needed" ] || fail "objdump finds no library that $package's program needs"
while read -r soname; do
  path=$(ldd "$program" | awk -v name="$soname" '$1 == name { print $3 }')
  path=$(realpath -e "$path") || fail "ldd does not find $soname"
  from=$(dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "${path#/usr}") || fail "no package holds $path"
  from=${from%%: *}
  source=$(dpkg-query -W -f='${source:Package} ${source:Version}' "$from")
  grep -F " $soname: ${from%%:*} " "$copyright" | grep -qF "(source package $source)" ||
    fail "$package's copyright does not name $soname of ${from%%:*} (source package $source)"
done <<<"$needed"
echo "$package's copyright names its $(wc -l <<<"$needed") libraries"

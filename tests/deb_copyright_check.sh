#!/usr/bin/env bash
# DEB's copyright file names every shared library that its program links
# (objdump's NEEDED, found where ldd finds it), by the package it comes from
# and that package's source and version; and every static library ARCHIVE
# the program was linked with likewise, with a paragraph of its own, while
# the package's Built-Using names exactly those archives' sources.
#   deb_copyright_check.sh DEB [ARCHIVE...]
set -euo pipefail
deb=$1
shift
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
package=$(dpkg-deb -f "$deb" Package)
dpkg-deb -x "$deb" "$work"
copyright=$work/usr/share/doc/$package/copyright
program=$work/usr/bin/$package
needed=$(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }')
[ -n "$needed" ] || fail "objdump finds no library that $package's program needs"
# The copyright names library NAME, at PATH, by its package and that
# package's source, which it sets in `source`.
names_library() {
  local from
  from=$(dpkg-query -S "$2" 2>/dev/null || dpkg-query -S "${2#/usr}") || fail "no package holds $2"
  from=${from%%: *}
  source=$(dpkg-query -W -f='${source:Package} ${source:Version}' "$from")
  grep -F " $1: ${from%%:*} " "$copyright" | grep -qF "(source package $source)" ||
    fail "$package's copyright does not name $1 of ${from%%:*} (source package $source)"
}
while read -r soname; do
  path=$(ldd "$program" | awk -v name="$soname" '$1 == name { print $3 }')
  path=$(realpath -e "$path") || fail "ldd does not find $soname"
  names_library "$soname" "$path"
done <<<"$needed"
echo "$package's copyright names its $(wc -l <<<"$needed") libraries"

built_using=$(dpkg-deb -f "$deb" Built-Using)
expected=""
for archive in "$@"; do
  name=$(basename "$archive")
  path=$(realpath -e "$archive") || fail "no $archive"
  names_library "$name" "$path"
  grep -qxF "Files: $name" "$copyright" || fail "$package's copyright has no paragraph for $name"
  expected+="${source%% *} (= ${source#* })"$'\n'
done
expected=$(sort -u <<<"$expected" | sed '/^$/d')
actual=$(tr ',' '\n' <<<"$built_using" | sed 's/^ *//; /^$/d' | sort -u)
[ "$actual" = "$expected" ] ||
  fail "$package's Built-Using is \"$built_using\", not the sources of its static libraries:"$'\n'"$expected"
[ $# -eq 0 ] || echo "$package's copyright and Built-Using name its $# static libraries"

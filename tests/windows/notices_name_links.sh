#!/usr/bin/env bash
# NOTICES names everything that BUILD's link maps of sf36.exe and
# sf36-score.exe show linked in: a file built here by its name; one of a
# Debian package by its path, with that package's source name and version
# and the whole of its copyright file. And it holds the LGPL's texts.
#   notices_name_links.sh NOTICES BUILD
set -euo pipefail
notices=$1
build=$(realpath "$2")
fail() { echo "FAIL: $notices: $*" >&2; exit 1; }
[ -s "$notices" ] || fail "missing or empty"
text=$(tr -d '\r' <"$notices" | sed '1s/^\xEF\xBB\xBF//')
has() { grep -qF -- "$1" <<<"$text"; }

linked=$(for map in "$build/sf36.map" "$build/sf36-score.map"; do
  # Archives a member was taken from, and objects loaded whole.
  sed -n 's/^\([^ (][^(]*\.a\)(.*/\1/p; s/^LOAD \(.*\.o\(bj\)\{0,1\}\)$/\1/p' "$map"
done | sort -u)
[ -n "$linked" ] || fail "the link maps in $build show nothing linked"
count=0
while read -r path; do
  full=$(cd "$build" && realpath -e "$path")
  if [[ $full == "$build"/* ]]; then
    has "$(basename "$full")" || fail "does not name $(basename "$full"), built here and linked in"
  else
    has "$full" || fail "does not name $full, linked in"
    package=$(dpkg-query -S "$full" 2>/dev/null || dpkg-query -S "${full#/usr}") || fail "no package holds $full"
    package=${package%%:*}
    source=$(dpkg-query -W -f='${source:Package} ${source:Version}' "$package")
    has "source package $source" || fail "does not name $source, the source of $package ($full)"
    copyright=$(tr -d '\r' </usr/share/doc/"$package"/copyright)
    [[ $text == *"$copyright"* ]] || fail "does not hold the whole of /usr/share/doc/$package/copyright"
  fi
  count=$((count + 1))
done <<<"$linked"
for version in "2.1, February 1999" "3, 29 June 2007"; do
  grep -A1 'GNU LESSER GENERAL PUBLIC LICENSE' <<<"$text" | grep -qF "Version $version" ||
    fail "lacks the text of the LGPL, version $version"
done
echo "$(basename "$notices") names all $count files linked in"

#!/usr/bin/env bash
# ZIP holds what BUILD was built from: every file of the source tree ROOT
# (but its .git, build folders, dist/ and the unpacked sources/), the same;
# every source and header that BUILD's compiler read from the libraries'
# unpacked sources, and ReadStat's whole tarball, which the build patches
# in a copy of its own, under windows-sources/, the same; so that a configure of it with
# -DSF36_WINDOWS_SOURCES=windows-sources needs nothing unpacked again.
#   source_zip_check.sh ZIP BUILD ROOT
set -euo pipefail
zip=$(realpath "$1")
build=$(realpath "$2")
root=$(realpath "$3")
fail() { echo "FAIL: $(basename "$zip"): $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip")
tree=$work/$(basename "$zip" .zip)
[ -d "$tree" ] || fail "holds no folder $(basename "$tree")"
sources=$(sed -n 's/^SF36_WINDOWS_SOURCES:PATH=//p' "$build/CMakeCache.txt")
sources=$(realpath "$sources")

count=0
while IFS= read -r -d '' file; do
  cmp -s "$root/$file" "$tree/$file" || fail "lacks $file of the tree, or holds another"
  count=$((count + 1))
done < <(cd "$root" && find . \( -path ./.git -o -path './build*' -o -path ./dist -o -path ./sources \) -prune -o -type f -print0)

# What the compiler read, by its dependency files.
read_files=$(find "$build/CMakeFiles" \( -name '*.d' -o -name compiler_depend.make \) -print0 |
  xargs -0 cat | tr ' \\' '\n\n' | sed -n 's/:$//; /^\//p' | sort -u)
libraries=0
while read -r file; do
  [[ $file == "$sources"/* ]] || continue
  cmp -s "$file" "$tree/windows-sources/${file#"$sources"/}" || fail "lacks ${file#"$sources"/}, which the build compiled"
  libraries=$((libraries + 1))
done <<<"$read_files"
[ "$libraries" -gt 0 ] || fail "the build in $build read nothing from $sources"
if grep -q '^SF36_WINDOWS_READSTAT:BOOL=ON$' "$build/CMakeCache.txt"; then
  diff -r "$sources/readstat" "$tree/windows-sources/readstat" >/dev/null || fail "lacks ReadStat's tarball as unpacked"
fi
echo "$(basename "$zip"): the tree's $count files, and the $libraries sources and headers of the libraries"

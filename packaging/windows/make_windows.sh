#!/usr/bin/env bash
# From a Windows build folder, makes in DIST the zip of both programs
# (sf36-VERSION-windows-x86.zip) and the installer (sf36-VERSION-setup.exe).
# Usage: make_windows.sh BUILD DIST
set -euo pipefail
here=$(dirname "$(realpath "$0")")
root=$(realpath "$here/../..")
build=$(realpath "$1")
mkdir -p "$2"
dist=$(realpath "$2")
# The makensis that the build's configuration found.
makensis=$(sed -n 's/^SF36_PROGRAM_MAKENSIS:FILEPATH=//p' "$build/CMakeCache.txt")
[ -n "$makensis" ] || { echo "make_windows.sh: $build is configured with -DSF36_PACKAGING=OFF: no installer to make" >&2; exit 1; }
version=$(sed -n 's/^project(sf36 VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
publisher=$(sed -n 's/^set(SF36_PUBLISHER "\(.*\)")$/\1/p' "$root/windows_programs.cmake")
name=sf36-$version-windows-x86
files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
mkdir "$files/$name"
cp "$build/sf36.exe" "$build/sf36-score.exe" "$files/$name/"
# Windows' Notepad and the like: CRLF, and UTF-8 told by its byte-order mark.
for text in "$root/LICENSE:LICENSE.txt" "$here/README.txt:README.txt"; do
  { printf '\xEF\xBB\xBF'; sed 's/$/\r/' "${text%%:*}"; } >"$files/$name/${text##*:}"
done
rm -f "$dist/$name.zip"
(cd "$files" && cmake -E tar cf "$dist/$name.zip" --format=zip "$name")
cp "$build/icon/sf36.ico" "$files/$name/"
"$makensis" -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DPUBLISHER="$publisher" -DFILES="$files/$name" \
  -DOUTFILE="$dist/sf36-$version-setup.exe" "$here/sf36.nsi"

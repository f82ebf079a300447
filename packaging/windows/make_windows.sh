#!/usr/bin/env bash
# From a Windows build folder, makes in DIST the zip of both programs
# (sf36-VERSION-windows-x86.zip), the installer (sf36-VERSION-setup.exe) and
# the sources they were built from (sf36-VERSION-source.zip): this tree, and
# the libraries' sources that the build unpacked, as windows-sources/.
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
# sf36-score.exe's Russian messages, which it looks for beside itself.
cp -r "$build/locale" "$files/$name/"
# Windows' Notepad and the like: CRLF, and UTF-8 told by its byte-order mark.
notices=$build/THIRD-PARTY-NOTICES.txt
[ -f "$notices" ] || { echo "make_windows.sh: $notices is not built: cmake --build $build" >&2; exit 1; }
for text in "$root/LICENSE:LICENSE.txt" "$here/README.txt:README.txt" "$notices:THIRD-PARTY-NOTICES.txt"; do
  { printf '\xEF\xBB\xBF'; sed 's/$/\r/' "${text%%:*}"; } >"$files/$name/${text##*:}"
done
rm -f "$dist/$name.zip"
(cd "$files" && cmake -E tar cf "$dist/$name.zip" --format=zip "$name")
cp "$build/icon/sf36.ico" "$files/$name/"
"$makensis" -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DPUBLISHER="$publisher" -DFILES="$files/$name" \
  -DOUTFILE="$dist/sf36-$version-setup.exe" "$here/sf36.nsi"

# The LGPL's libraries, libcsv and mini-gmp, come with their sources, and
# ReadStat's too: with this tree, what it takes to build both programs again.
sources=$(sed -n 's/^SF36_WINDOWS_SOURCES:PATH=//p' "$build/CMakeCache.txt")
source_name=sf36-$version-source
mkdir "$files/$source_name"
(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name .git ! -name 'build*' ! -name dist ! -name sources \
  -exec cp -a -t "$files/$source_name" {} +)
mkdir -p "$files/$source_name/windows-sources/gmp/debian"
cp -a "$sources/libcsv" "$files/$source_name/windows-sources/"
cp -a "$sources"/gmp/COPYING* "$sources/gmp/mini-gmp" "$files/$source_name/windows-sources/gmp/"
cp -a "$sources/gmp/debian/changelog" "$sources/gmp/debian/copyright" "$files/$source_name/windows-sources/gmp/debian/"
[ ! -d "$sources/readstat" ] || cp -a "$sources/readstat" "$files/$source_name/windows-sources/"
rm -f "$dist/$source_name.zip"
(cd "$files" && cmake -E tar cf "$dist/$source_name.zip" --format=zip "$source_name")

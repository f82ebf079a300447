#!/usr/bin/env bash
# sf36.exe and sf36-score.exe as they are shipped: 32-bit, for every
# Windows; imports of Windows' own DLLs alone, so that no MinGW runtime goes
# beside them; the window a GUI program (no console) and the scorer a
# console one; the project's version and their descriptions, and sf36.exe's
# icon at the sizes Windows asks for, as Windows reads them. In them and in
# the installer (whose stub is the uninstaller's too), no function that
# Windows 7 lacks among the imports, by MinGW-w64's headers: what they
# declare for Windows 10 (0x0A00) and not for 7 (0x0601). A 64-bit test
# build's programs are checked the same but for their width.
# Usage: executables_test.sh SF36_EXE SF36_SCORE_EXE PROBE_EXE VERSION PREFIX SF36_SCORE_DESCRIPTION ARCH
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
here=$(dirname "$(realpath "$0")")
version=$4 arch=$7
objdump=$arch-w64-mingw32-objdump
if [ "$arch" = i686 ]; then
  format=pei-i386 width=32-bit wine_arch=win32
else
  format=pei-x86-64 width=64-bit wine_arch=win64
fi
windows_own='^(kernel32|user32|gdi32|comctl32|ole32|oleaut32|oleacc|shell32|msvcrt)\.dll$'
declared() {
  printf '#include <windows.h>\n' | i686-w64-mingw32-g++ -x c++ -E -P -D_WIN32_WINNT="$1" - |
    grep -oE '\b[A-Za-z_][A-Za-z0-9_]* *\(' | tr -d ' (' | sort -u
}
newer=$(comm -13 <(declared 0x0601) <(declared 0x0A00))
[ "$(wc -l <<<"$newer")" -gt 100 ] || fail "the headers name only $(wc -l <<<"$newer") functions newer than Windows 7"
# Of its width (the installer 32-bit always), and nothing imported that Windows 7 lacks.
runs_on_windows_7() {
  local name functions too_new
  name=$(basename "$1")
  "$objdump" -f "$1" | grep -q "file format ${2:-$format}\$" || fail "$name is not a ${3:-$width} program"
  functions=$("$objdump" -p "$1" | awk '/DLL Name:/ {on = 1; next} on && NF >= 3 && $2 ~ /^[0-9]+$/ {print $3}' | sort -u)
  [ -n "$functions" ] || fail "no imported functions read from $name"
  too_new=$(comm -12 <(printf '%s\n' "$newer") <(printf '%s\n' "$functions") | tr '\n' ' ')
  [ -z "$too_new" ] || fail "$name imports functions Windows 7 does not have: $too_new"
}
dist=$(mktemp -d)
trap 'rm -rf "$dist"' EXIT
"$here/../../packaging/windows/make_windows.sh" "$(dirname "$1")" "$dist" >/dev/null
for setup in "$dist"/sf36-*-setup.exe; do
  runs_on_windows_7 "$setup" pei-i386 32-bit
  echo "$(basename "$setup"): 32-bit, imports nothing newer than Windows 7"
done
for exe in "$1" "$2"; do
  name=$(basename "$exe")
  imports=$("$objdump" -p "$exe" | sed -n 's/^\tDLL Name: //p' | tr 'A-Z' 'a-z')
  foreign=$(grep -vE "$windows_own" <<<"$imports" || true)
  [ -z "$foreign" ] || fail "$name imports $foreign"
  runs_on_windows_7 "$exe"
  subsystem=$("$objdump" -p "$exe" | sed -n 's/^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*//p')
  want="(Windows CUI)" description=$6
  [ "$name" = sf36.exe ] && want="(Windows GUI)" description="Методика оценки Качества Жизни SF-36"
  [ "$subsystem" = "$want" ] || fail "$name is $subsystem, not $want"
  mapfile -t info < <(SF36_WINEARCH=$wine_arch "$here/../wine_run.sh" "$5" "$3" version "Z:$(realpath "$exe")" | tr -d '\r')
  [ "${info[0]}" = "$version" ] || fail "$name says version '${info[0]}', not $version"
  [ "${info[1]}" = "$description" ] || fail "$name's description is '${info[1]}'"
  [ "${info[2]}" = sf36 ] || fail "$name's product is '${info[2]}'"
  if [ "$name" = sf36.exe ]; then
    [ "${info[3]}" = "16 32 48 256" ] || fail "sf36.exe's icon comes at '${info[3]}' for 16 32 48 256"
  fi
  echo "$name: $(stat -c %s "$exe") bytes, $subsystem, version ${info[0]} \"${info[1]}\", imports $(tr '\n' ' ' <<<"$imports")"
done

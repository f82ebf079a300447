#!/usr/bin/env bash
# The installer as a user runs it, in a fresh Wine prefix: a silent install
# into the user's programs, no administrator asked for; the Start-menu
# shortcut and the entry in the list of installed programs; the installed
# sf36.exe starts and closes with exit code 0; a silent uninstall leaves
# none of its files, shortcuts or registry keys. The zip's and the installed
# folder's notices name every library linked in, and the source zip beside
# them holds what the programs were built from.
# With --zips-only, the zips' checks alone, where the installer cannot run.
# Usage: installer_test.sh BUILD PREFIX [--zips-only]
set -euo pipefail
build=$(realpath "$1")
prefix=$2
here=$(dirname "$(realpath "$0")")
root=$(realpath "$here/../..")
errors=$(mktemp)
dist=$(mktemp -d)
fail() { echo "FAIL: $*" >&2; cat "$errors" >&2; exit 1; }
source "$here/../x_session.sh"

"$root/packaging/windows/make_windows.sh" "$build" "$dist" >/dev/null
setup=$(ls "$dist"/sf36-*-setup.exe)
version=$(basename "$setup" | sed 's/^sf36-\(.*\)-setup.exe$/\1/')
mkdir "$dist/zip"
(cd "$dist/zip" && cmake -E tar xf "$dist/sf36-$version-windows-x86.zip")
zip_notices=$dist/zip/sf36-$version-windows-x86/THIRD-PARTY-NOTICES.txt
bash "$here/notices_name_links.sh" "$zip_notices" "$build"
catalogue=locale/ru/LC_MESSAGES/sf36-score.mo
cmp -s "$dist/zip/sf36-$version-windows-x86/$catalogue" "$build/$catalogue" || fail "the zip lacks the build's $catalogue"
bash "$here/source_zip_check.sh" "$dist/sf36-$version-source.zip" "$build" "$root"
if [ "${3:-}" = --zips-only ]; then
  rm -rf "$dist"
  echo "the zip's notices and the source zip checked"
  exit 0
fi

rm -rf "$prefix"
run() { "$here/../wine_run.sh" "$prefix" "$@"; }
start_x_session openbox
trap 'kill $wm $xvfb 2>/dev/null || true; WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$dist"' EXIT

run "$setup" /S
WINEPREFIX=$prefix wineserver -w
user_dir=$(ls -d "$prefix/drive_c/users/"*/ | grep -v '/Public/$' | head -n 1)
installed=$user_dir/AppData/Local/Programs/sf36
for file in sf36.exe sf36-score.exe LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt "$catalogue" uninstall.exe; do
  [ -f "$installed/$file" ] || fail "not installed: $file; $(ls -R "$user_dir/AppData/Local" 2>&1 | head -n 20)"
done
cmp -s "$installed/sf36.exe" "$build/sf36.exe" || fail "the installed sf36.exe is not the one built"
cmp -s "$installed/$catalogue" "$build/$catalogue" || fail "the installed $catalogue is not the one built"
cmp -s "$installed/THIRD-PARTY-NOTICES.txt" "$zip_notices" || fail "the installed notices are not the zip's"
bash "$here/notices_name_links.sh" "$installed/THIRD-PARTY-NOTICES.txt" "$build"
shortcut=$(find "$user_dir" -name '*.lnk' -path '*Start Menu/Programs/*')
[ -n "$shortcut" ] || fail "no Start-menu shortcut"
[ "$(basename "$shortcut")" = 'Методика оценки Качества Жизни SF-36.lnk' ] || fail "shortcut: $shortcut"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\sf36'
# Exported, as reg query would write Cyrillic in the console's code page.
run reg export "$key" "Z:$dist/entry.reg" /y >/dev/null
entry=$(iconv -f UTF-16 -t UTF-8 "$dist/entry.reg" | tr -d '\r')
for value in '"DisplayName"="Методика оценки Качества Жизни SF-36"' "\"DisplayVersion\"=\"$version\"" \
             '"Publisher"="The sf36 developers"' '"QuietUninstallString"="\"C:\\users\\'; do
  grep -qF "$value" <<<"$entry" || fail "the installed programs' entry lacks '$value': $entry"
done
echo "installed $version: $(ls "$installed" | tr '\n' ' ')and $(basename "$shortcut")"

# The program as installed, started as its shortcut starts it.
start_window run "$installed/sf36.exe"
[ "$(xdotool getwindowname "$win")" = 'Методика оценки Качества Жизни "SF-36"' ] || fail "title: $(xdotool getwindowname "$win")"
rc=0
close_window || rc=$?
[ "$rc" = 0 ] || fail "the installed program closed with exit code $rc"
echo "the installed sf36.exe started and closed with exit code 0"

# Uninstalled silently; the uninstaller copies itself away and removes the
# folder with it, so the check waits for every process of the prefix.
run "$installed/uninstall.exe" /S
WINEPREFIX=$prefix wineserver -w
[ ! -e "$installed" ] || fail "left after uninstalling: $(ls -A "$installed")"
[ -z "$(find "$user_dir" -name '*.lnk' -path '*Start Menu/Programs/*')" ] || fail "the shortcut is left"
if run reg query "$key" >/dev/null 2>&1; then fail "the installed programs' entry is left"; fi
echo "uninstalled: no files, shortcut or registry key left"

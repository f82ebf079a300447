#!/usr/bin/env bash
# The Debian packages as a clinic gets them: built from the tree, clean under
# lintian and the desktop validators, their copyright files naming every
# library their programs link, installed with apt, the menu entry's
# command under a real window manager showing what the build tree shows, the
# installed scorer giving the README's output, the manual pages found, and a
# purge that leaves none of their files and no other package changed.
#   packages_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(realpath "$1")
build=$(realpath "$2")
errors=$(mktemp)
fail() { echo "FAIL: $*" >&2; cat "$errors" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing packages needs root"
  exit 77
fi
for package in sf36 sf36-score; do
  if dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -qv '^unknown\|not-installed'; then
    fail "$package is already installed here; this test installs and purges it, so it will not start"
  fi
done

work=$(mktemp -d)
"$source_dir/packaging/make_debs.sh" "$build" "$work/dist"
window_deb=$(ls "$work"/dist/sf36_*.deb)
score_deb=$(ls "$work"/dist/sf36-score_*.deb)

# No lintian error or warning but those allowed, each with its reason, in
# packaging/lintian-allowed ("tag  reason" per line).
for deb in "$window_deb" "$score_deb"; do
  report=$(lintian --no-cfg "$deb" 2>&1 | grep -E '^[EW]: ' || true)
  left=$(awk 'NR == FNR { if ($0 !~ /^#/ && NF) ok[$1] = 1; next } NF && !($3 in ok)' \
    "$source_dir/packaging/lintian-allowed" - <<<"$report")
  [ -z "$left" ] || fail "lintian on $(basename "$deb"):"$'\n'"$left"
done
dpkg-deb -f "$score_deb" Depends | grep -qiE 'qt|font' && fail "sf36-score depends on $(dpkg-deb -f "$score_deb" Depends)"

# Each package's copyright names every shared library its program links and
# every static one from outside the tree its link line holds, and its
# Built-Using those static ones' sources.
here=$(dirname "$(realpath "$0")")
for deb in "$window_deb" "$score_deb"; do
  program=$(dpkg-deb -f "$deb" Package)
  mapfile -t archives < <(tr ' ' '\n' <"$build/CMakeFiles/$program.dir/link.txt" |
    grep -E '^/.*\.a$' | grep -v "^$build/" || true)
  bash "$here/deb_copyright_check.sh" "$deb" "${archives[@]}"
done

source "$here/x_session.sh"
start_x_session openbox

before=$(dpkg --get-selections)
installed=0
purge() {
  if [ "$installed" = 1 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq sf36 sf36-score >/dev/null 2>&1 || true
  fi
}
trap 'kill $wm $xvfb 2>/dev/null || true; purge; rm -rf "$work"' EXIT
installed=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$window_deb" "$score_deb" >"$work/apt.log" 2>&1 ||
  fail "apt-get install: $(cat "$work/apt.log")"
files=$(dpkg -L sf36 sf36-score | while read -r path; do
  if [ -f "$path" ] || [ -L "$path" ]; then echo "$path"; fi
done)
after_install=$(dpkg --get-selections)

desktop=$(grep '/usr/share/applications/.*\.desktop$' <<<"$files")
metainfo=$(grep '/usr/share/metainfo/.*\.xml$' <<<"$files")
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"
man -w sf36 >/dev/null || fail "man -w sf36 finds no page"
man -w sf36-score >/dev/null || fail "man -w sf36-score finds no page"

# The menu entry's command, as a desktop starts it, against the build tree:
# the same title, geometry and pixels on the first screen.
first_screen() {
  start_window "$@"
  echo "$(xdotool getwindowname "$win") | $settled | $(xwd -id "$win" -silent | xwdtopnm 2>/dev/null | md5sum)"
  local rc=0
  close_window || rc=$?
  [ "$rc" -eq 0 ] || fail "$* exited with $rc when closed"
}
read -r -a exec_line < <(grep '^Exec=' "$desktop" | cut -d= -f2-)
[ "$(command -v "${exec_line[0]}")" = /usr/bin/sf36 ] || fail "Exec=${exec_line[*]} is not the installed sf36"
installed_screen=$(first_screen env -i DISPLAY="$DISPLAY" PATH=/usr/bin:/bin "${exec_line[@]}")
built_screen=$(first_screen "$build/sf36")
[ "$installed_screen" = "$built_screen" ] ||
  fail "installed first screen differs:"$'\n'"$installed_screen"$'\n'"built: $built_screen"
echo "menu entry: $installed_screen"

# The README's sample through the installed scorer gives the README's output.
readme_command=$(awk '/^```sh sample$/ {getline; print; exit}' "$source_dir/README.md")
expected=$(awk '/^```text sample-output$/ {on = 1; next} on && /^```$/ {exit} on' "$source_dir/README.md")
[ -n "$readme_command" ] && [ -n "$expected" ] || fail "README has no sample command and output"
# The README runs the build tree's scorer; here the installed one runs.
actual=$(cd "$source_dir" && PATH=/usr/bin:/bin bash -c "${readme_command#build/}") || true
[ "$actual" = "$expected" ] || fail "installed sf36-score on the README's sample:"$'\n'"$actual"
echo "sf36-score: the README's sample gives the README's output"

# The installed scorer finds its Russian catalogue, as the build tree's does.
for language in ru_RU.UTF-8 C; do
  installed_help=$(env -i PATH=/usr/bin:/bin LANG=$language sf36-score --help)
  built_help=$(env -i LANG=$language "$build/sf36-score" --help)
  [ "$installed_help" = "$built_help" ] || fail "installed sf36-score --help under LANG=$language:"$'\n'"$installed_help"
done
[ "$(env -i LANG=ru_RU.UTF-8 /usr/bin/sf36-score --help)" != "$(env -i LANG=C /usr/bin/sf36-score --help)" ] ||
  fail "installed sf36-score --help is not in Russian under LANG=ru_RU.UTF-8"
echo "sf36-score: --help in Russian and English as the build tree's"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq sf36 sf36-score >/dev/null 2>&1 || fail "apt-get purge"
installed=0
while read -r path; do
  [ -e "$path" ] || [ -L "$path" ] && fail "$path is left after the purge"
done <<<"$files"
# Only the dependencies that apt pulled in may stay; nothing else changes.
pulled=$(comm -13 <(sort <<<"$before") <(sort <<<"$after_install") | grep -vE '^sf36(-score)?\s' || true)
expected_after=$(sort <<<"$before"$'\n'"$pulled" | sed '/^$/d')
diff <(sort <<<"$expected_after") <(dpkg --get-selections | sort) >"$work/selections.diff" ||
  fail "the package set changed: $(cat "$work/selections.diff")"
echo "purged: none of the $(wc -l <<<"$files") installed files is left; the package set is as before"

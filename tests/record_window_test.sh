#!/usr/bin/env bash
# sf36 --record FILE under Xvfb and openbox, by real X keys, read through
# AT-SPI as a screen reader reads it: the code's screen (its label, the
# focused field named by it, its text as typed and why it will not do,
# Next only for a code that will do), the worked
# example, the results' line; the row in FILE, and sf36-score giving FILE
# back the same. Then each way FILE cannot take the row (a missing folder,
# a lock held by another program, a read-only file, a full disk where the
# test can make one): the results say it was not saved, the row goes to
# sf36-unsaved.csv in the user's documents as the window closes, with a
# message that says so, and the exit code is 0; where even that cannot be
# written, the message shows the code and the answers to be copied.
# Usage: record_window_test.sh SF36 SF36_SCORE
set -euo pipefail
sf36=$(realpath "$1")
score=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
if [ -z "${SF36_TEST_BUS:-}" ]; then
  exec env SF36_TEST_BUS=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v "dbus-daemon\|SpiRegistry" >&2)
fi
errors=$(mktemp)
work=$(mktemp -d)
mounted=()
fail() { echo "FAIL: $*" >&2; cat "$errors" >&2; exit 1; }
source "$here/x_session.sh"
start_x_session openbox
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill $wm $xvfb $bus ${holder:-} 2>/dev/null || true; for m in "${mounted[@]}"; do umount "$m"; done; rm -rf "$work"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
look() { /usr/bin/python3 "$here/atspi_record.py" "$@"; }
example=(2 3 2 3 3 3 3 3 3 3 3 3 2 2 2 2 1 2 2 2 4 1 3 5 6 2 3 5 4 3 4 3 4 2 4 2)

# A code as a keyboard types it: Cyrillic on a Russian layout, as a
# respondent's keyboard has it (xdotool's stand-in keys for letters the
# layout lacks are not reliably read).
type_code() {
  if LC_ALL=C grep -q '[^ -~]' <<<"$1"; then
    setxkbmap ru
    xdotool type --delay 40 "$1"
    setxkbmap us
  else
    xdotool type --delay 40 "$1"
  fi
}

# The window for FILE, with a home of its own; the code typed and confirmed,
# the worked example by keys, up to the results.
interview() {
  home=${3:-$work/home-$2}
  [ -n "${3:-}" ] || mkdir -p "$home/Documents"
  start_window env HOME="$home" XDG_CONFIG_HOME="$home/.config" "$sf36" --record "$1"
  xdotool windowfocus --sync "$win"
  look code >/dev/null
  type_code "$2"
  look field "$2" ""
  look next yes
  xdotool key Return
  local answer
  for answer in "${example[@]}"; do xdotool key --delay 20 "$answer" Return; done
  for _ in $(seq 600); do
    [[ "$(xdotool getwindowname "$win")" == *" - Результаты" ]] && return
    sleep 0.05
  done
  fail "no results for $2: $(xdotool getwindowname "$win")"
}

# The code's screen as a screen reader has it, and a code a spreadsheet would misread.
study=$work/study.csv
home=$work/home-first
mkdir -p "$home/Documents"
start_window env HOME="$home" "$sf36" --record "$study"
xdotool windowfocus --sync "$win"
look code
xdotool type --delay 40 "12.05"
look field "12.05" "В коде нужна хотя бы одна буква"
look next no
xdotool key BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 40 "=A1"
look field "=A1" "В коде могут быть только буквы (латинские и русские), цифры и знаки - _ . /"
look next no
close_window || fail "closed on the code's screen with exit code $?"
[ ! -e "$study" ] || fail "a window closed before the interview wrote $study"

# Saved: a Cyrillic code, the row, the results' line, sf36-score's same file.
interview "$study" "Иванов-7"
look saved "Сохранено: участник Иванов-7, study.csv"
close_window || fail "closed on the results with exit code $?"
row=$(tail -n 1 "$study" | tr -d '\r')
[[ "$row" == "Иванов-7;"*";2;3;2;3;3;3;3;3;3;3;3;3;2;2;2;2;1;2;2;2;4;1;3;5;6;2;3;5;4;3;4;3;4;2;4;2;95,00;100,00;61,00;77,00;60,00;62,50;66,67;80,00;52,81;45,64;0;;1" ]] ||
  fail "the row: $row"
"$score" "$study" | cmp -s - "$study" || fail "sf36-score does not give the record back the same"
echo "saved: $row"

# Not saved: the results say so, and the row is kept as the window closes.
not_saved() {
  local file=$1 code=$2 why=$3 kept rc=0
  interview "$file" "$code"
  look saved "НЕ сохранено: участник $code, $(basename "$file"): $why"
  wmctrl -i -c "$win"
  look dismiss "sf36-unsaved.csv"
  wait "$pid" || rc=$?
  [ "$rc" = 0 ] || fail "$code: exit code $rc"
  kept=$home/Documents/sf36-unsaved.csv
  grep -q "^$code;" "$kept" || fail "$code: no row in $kept"
  echo "not saved ($why): kept in $(basename "$kept"), exit code 0"
}
not_saved "$work/missing/study.csv" "M-1" "файл не открывается"
/usr/bin/python3 -c '
import fcntl, os, sys, time
f = open(sys.argv[1], "a")
fcntl.lockf(f, fcntl.LOCK_EX)
print("held", flush=True)
time.sleep(600)' "$study" >"$work/held" &
holder=$!
for _ in $(seq 200); do grep -q held "$work/held" 2>/dev/null && break; sleep 0.05; done
not_saved "$study" "L-1" "файл занят другой программой"
kill "$holder"
# Nowhere to keep it either: the message shows the code and the answers to copy.
interview "$work/missing/study.csv" "N-1" "$work/no-home"
wmctrl -i -c "$win"
look dismiss "Код: N-1 Ответы 1-36: ${example[*]}"
rc=0
wait "$pid" || rc=$?
[ "$rc" = 0 ] || fail "N-1: exit code $rc"
echo "kept nowhere: the code and the answers shown as the window closed, exit code 0"
if [ "$(id -u)" = 0 ]; then
  # Root writes to a read-only file: the read-only file is on a read-only disk here.
  mkdir "$work/ro" "$work/full"
  mount -t tmpfs -o size=64k tmpfs "$work/ro" && mounted+=("$work/ro")
  cp "$study" "$work/ro/study.csv"
  mount -o remount,ro "$work/ro"
  not_saved "$work/ro/study.csv" "R-1" "файл не открывается"
  mount -t tmpfs -o size=16k tmpfs "$work/full" && mounted+=("$work/full")
  # The header, then empty lines up to a whole page of the disk, so that the row needs another.
  /usr/bin/python3 -c '
import sys
header = open(sys.argv[1], "rb").readline()
open(sys.argv[2], "wb").write(header + b"\n" * (-len(header) % 4096))' "$study" "$work/full/study.csv"
  dd if=/dev/zero of="$work/full/filler" bs=1k count=64 2>/dev/null || true
  not_saved "$work/full/study.csv" "F-1" "запись в файл не удалась"
else
  chmod 0444 "$study"
  not_saved "$study" "R-1" "файл не открывается"
  echo "a full disk: only root can make one here, so it is not tried"
fi

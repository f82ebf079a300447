#!/usr/bin/env bash
# sf36.exe under Wine in a real X server with openbox, driven by X key and
# mouse events into Wine's window and read from outside by window_probe.exe:
# Next only after an answer; arrows, Tab and Space; the worked example by
# keys and by mouse, and respondents made up at random by keys, their eight
# figures read off the memo against the Linux sf36-score's scores of the
# same answers; the title's " - Результаты"; exit code 0 from the close box
# on a middle screen and on the results; recorded with --record to a file
# of a Cyrillic name, the code typed first (Next only for a code that will
# do) and the row read back against the Linux sf36-score; at 96, 144 and 192 dots per inch
# the window's client area and every control whole, and screenshots of
# screen 1, 3 а and the results (windows-DPI-1.png, windows-DPI-3a.png,
# windows-DPI-results.png in the current folder, and windows-96-code.png).
# Usage: window_test.sh SF36_EXE PROBE_EXE SF36_SCORE PREFIX
set -euo pipefail
sf36=$(realpath "$1")
probe=$(realpath "$2")
score=$(realpath "$3")
prefix=$4
here=$(dirname "$(realpath "$0")")
wine_run=$here/../wine_run.sh
shots=$PWD
errors=$(mktemp)
work=$(mktemp -d)
fail() { echo "FAIL: $*" >&2; cat "$errors" >&2; exit 1; }
source "$here/../x_session.sh"
start_x_session openbox
trap 'kill $wm $xvfb 2>/dev/null || true; stop_probe; set_dpi 96; WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

# The probe serves every look of a density's windows: a Wine process for
# each costs a busy machine more than the look itself.
mkfifo "$work/ask" "$work/told"
probe_pid=""
start_probe() {
  "$wine_run" "$prefix" "$probe" serve <"$work/ask" >"$work/told" &
  probe_pid=$!
  exec {ask}>"$work/ask" {told}<"$work/told"
}
stop_probe() {
  [ -n "$probe_pid" ] || return 0
  exec {ask}>&- {told}<&-
  wait "$probe_pid" || true
  probe_pid=""
}
# The whole answer is read before any is written out, so that a reader that
# stops early leaves none of it for the next look.
probe() {
  local line answer=""
  printf '%s\n' "$*" >&"$ask"
  while IFS= read -r line <&"$told"; do
    line=${line%$'\r'}
    if [[ "$line" == $'\x1e'* ]]; then
      printf '%s' "$answer"
      return "${line#$'\x1e'}"
    fi
    answer+="$line"$'\n'
  done
  fail "the probe ended"
}
# Wine's screen density, as winecfg sets it; read when Wine starts.
set_dpi() {
  local key said
  stop_probe
  for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
    said=$("$wine_run" "$prefix" reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f 2>&1) ||
      fail "Wine's reg did not set $key to $1 dots per inch: $said"
  done
  WINEPREFIX=$prefix wineserver -w
}
# Looks 0.05 s apart, for a minute and more in all: a busy machine delays
# Wine by seconds.
patience=1200
# Until the command succeeds.
await() {
  for _ in $(seq $patience); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
# X shows the client where Wine has put it (its bottom border as wide as
# the sides), at the size Wine gave it.
placed() {
  local left right top bottom x y width height cw ch ox oy ow oh side
  read -r left right top bottom x y width height < <(window_geometry)
  read -r cw ch ox oy ow oh _ < <(probe geometry) || return 1
  side=$(((ow - cw) / 2))
  [ "$width $height $x $y" = "$cw $ch $((ox + side)) $((oy + oh - ch - side))" ]
}
# Keys go to the X focus, which Wine takes only once it has handled
# openbox's offer of it.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$win" ]; }
# The program without the probe's pipes, whose input the probe sees end
# only once no one else holds it.
sf36_alone() { exec "$wine_run" "$prefix" "$sf36" "$@" {ask}>&- {told}<&-; }
open_window() {
  start_window sf36_alone "$@"
  await focused || fail "the window never had the keyboard focus: $(xdotool getwindowfocus 2>&1)"
}
# The window with the window manager's frame, once placed and painted: the
# picture taken again until it comes out the same twice running.
screenshot() {
  local left right top bottom x y width height
  await placed || fail "X and Wine disagree on the window for $1: $(window_geometry); $(probe geometry)"
  read -r left right top bottom x y width height < <(window_geometry)
  : >"$work/last.png"
  for _ in $(seq 100); do
    xwd -silent -root | xwdtopnm 2>/dev/null |
      pnmcut -left $((x - left)) -top $((y - top)) -width $((width + left + right)) -height $((height + top + bottom)) |
      pnmtopng >"$work/shot.png"
    if cmp -s "$work/shot.png" "$work/last.png"; then
      mv "$work/shot.png" "$shots/$1"
      return
    fi
    mv "$work/shot.png" "$work/last.png"
  done
  fail "the window's picture kept changing for $1"
}
key() { xdotool key --delay 40 "$@"; }
close_expect_zero() {
  local rc=0
  close_window || rc=$?
  [ "$rc" = 0 ] || fail "closed $1 with exit code $rc"
}

# What sf36-score makes of these 36 codes: the eight figures in the memo's
# order (GH PF RP RE SF BP VT MH), each the exact score rounded up.
expected_figures() {
  local header="id" i
  for i in $(seq 36); do header+=",Q$i"; done
  printf '%s\n1,%s\n' "$header" "$(tr ' ' ',' <<<"$*")" >"$work/codes.csv"
  "$score" --decimals 10 "$work/codes.csv" | tail -n 1 | awk -F, '
    function up(x) { x += 0; return x == int(x) ? x : int(x) + 1 }
    { print up($41), up($38), up($39), up($44), up($43), up($40), up($42), up($45) }'
}
# Once the results are up: keys and clicks are still being handled when they are sent.
memo_figures() {
  local figures=""
  for _ in $(seq $patience); do
    figures=$(probe memo | sed -n '2,9p' | sed -n 's/.*=  //p' | tr '\n' ' ' | sed 's/ $//')
    [ "$(wc -w <<<"$figures")" = 8 ] && break
    sleep 0.05
  done
  echo "$figures"
}

# The question on screen, as its labels show it.
screen_text() { probe screen | tr '\n' ' '; }

screen_begins() { [[ "$(screen_text)" == "$1"* ]]; }
# Until the screen's question begins with $1.
wait_screen() { await screen_begins "$1"; }

# The screen once it no longer reads $1.
screen_after() {
  local now
  for _ in $(seq $patience); do
    now=$(screen_text)
    [ "$now" != "$1" ] && { printf '%s\n' "$now"; return 0; }
    sleep 0.05
  done
  return 1
}

# Each code and Enter, the next once the screen has moved on.
interview_by_keys() {
  local code shown now
  shown=$(screen_text)
  for code in "$@"; do
    key "$code" Return
    now=$(screen_after "$shown") || fail "$code and Enter left the screen at: $shown"
    shown=$now
  done
}

# The title once it tells of the results; Wine answers it only between the
# program's handling of one event and the next, so the screen is whole.
results_title() {
  local title=""
  for _ in $(seq $patience); do
    title=$(probe title)
    [[ "$title" == *" - Результаты" ]] && break
    sleep 0.05
  done
  printf '%s\n' "$title"
}

# An answer chosen: after it the keys and clicks sent before have been handled too.
chosen() { probe buttons | grep -q '^(x)'; }

example=(2 3 2 3 3 3 3 3 3 3 3 3 2 2 2 2 1 2 2 2 4 1 3 5 6 2 3 5 4 3 4 3 4 2 4 2)

for dpi in 96 144 192; do
  set_dpi "$dpi"
  start_probe
  open_window
  read -r cw ch ox oy ow oh got < <(probe geometry)
  [ "$got" = "$dpi" ] || fail "the window runs at $got dots per inch, not $dpi"
  [ "$cw" -ge $((398 * dpi / 96)) ] && [ "$ch" -ge $((279 * dpi / 96)) ] ||
    fail "client area $cw x $ch at $dpi dots per inch"
  screenshot "windows-$dpi-1.png"
  interview_by_keys 1 1
  screenshot "windows-$dpi-3a.png"
  outside=$(probe outside)
  [ -z "$outside" ] || fail "at $dpi dots per inch, outside the client area: $outside"
  interview_by_keys "${example[@]:2}"
  title=$(results_title)
  [[ "$title" == *" - Результаты" ]] || fail "no results at $dpi dots per inch: $title"
  screenshot "windows-$dpi-results.png"
  outside=$(probe outside)
  [ -z "$outside" ] || fail "at $dpi dots per inch, outside the client area on the results: $outside"
  close_expect_zero "on the results at $dpi dots per inch"
  echo "$dpi dots per inch: client $cw x $ch, outer $ow x $oh at $ox, $oy"
done
set_dpi 96
start_probe

# Next only after an answer: neither Enter nor a click where Next stands
# leaves screen 1; then the worked example by keys.
open_window
first=$(screen_text)
key Return
xdotool mousemove --window "$win" 197 204 click 1
# Events are handled in order: once the answer after them shows, so have they.
key "${example[0]}"
await chosen || fail "key ${example[0]} chose nothing: $(probe buttons)"
[ "$(screen_text)" = "$first" ] || fail "screen 1 left without an answer: $(screen_text)"
key Return
screen_after "$first" >/dev/null || fail "Enter after an answer did not leave screen 1"
interview_by_keys "${example[@]:1}"
title=$(results_title)
[ "$title" = 'Методика оценки Качества Жизни "SF-36" - Результаты' ] || fail "title on the results: $title"
figures=$(memo_figures)
[ "$figures" = "77 95 100 67 63 61 60 80" ] || fail "the worked example by keys shows $figures"
close_expect_zero "on the results"
echo "worked example by keys: $figures, title \"$title\""

# The worked example by mouse, as a person clicks.
start_window sf36_alone
for screen in $(seq 0 35); do answer "$screen" "${example[$screen]}"; done
figures=$(memo_figures)
[ "$figures" = "77 95 100 67 63 61 60 80" ] || fail "the worked example by mouse shows $figures"
close_expect_zero "on the results"
echo "worked example by mouse: $figures"

# Respondents made up at random, by keys.
for respondent in 1 2 3; do
  codes=()
  for screen in $(seq 0 35); do codes+=($((RANDOM % counts[screen] + 1))); done
  open_window
  interview_by_keys "${codes[@]}"
  want=$(expected_figures "${codes[@]}")
  figures=$(memo_figures)
  [ "$figures" = "$want" ] || fail "respondent ${codes[*]} shows $figures, sf36-score has $want"
  close_expect_zero "on the results"
  echo "respondent $respondent (${codes[*]}): $want"
done

# The arrow keys move the choice, Tab goes on to "Далее" and Space presses
# it; then by digits to a middle screen, closed there.
open_window
key Down Tab space
wait_screen "2." || fail "Down, Tab and Space did not answer screen 1: $(screen_text)"
# A double click on "Далее" chooses nothing on the next screen, whose
# answers come up under the pointer. Enter after it would leave screen 3
# had it chosen; the answer chosen after Enter shows that both are handled.
key 1
xdotool mousemove --window "$win" 197 204 click --repeat 2 --delay 80 1
wait_screen "3." || fail "a double click on Далее did not bring up screen 3: $(screen_text)"
shown=$(screen_text)
key Return 1
await chosen || fail "key 1 chose nothing: $(probe buttons)"
[ "$(screen_text)" = "$shown" ] || fail "the double click chose an answer on screen 3: Enter went on to $(screen_text)"
key Return
screen_after "$shown" >/dev/null || fail "Enter after an answer did not leave screen 3"
interview_by_keys "${example[@]:3:14}"
[[ "$(screen_text)" == *"5.Бывало ли"* ]] || fail "screen 18 expected: $(screen_text)"
close_expect_zero "on screen 18"
echo "closed on screen 18 with exit code 0"

# Recorded, to a file whose name is Cyrillic: the code's screen with its
# label and the focus in the field, Next only for a code that will do, the
# worked example by keys, the row in the file, the results saying so; then
# the Linux sf36-score gives the file back the same.
study=$work/исследование.csv
export LC_ALL=C.UTF-8
open_window --record "$study"
[[ "$(screen_text)" == "Код участника"* ]] || fail "the code's screen shows: $(screen_text)"
xdotool type --delay 60 "12"
await eval '[ "$(probe memo)" = "12" ]' || fail "the code field holds: $(probe memo)"
! probe buttons | grep -qx "Далее" || fail "Next shown for the code 12"
[[ "$(screen_text)" == *"буква"* ]] || fail "no line says why 12 will not do: $(screen_text)"
key BackSpace BackSpace
xdotool type --delay 60 "Wine-7"
await eval 'probe buttons | grep -qx "Далее"' || fail "no Next for the code Wine-7: $(probe memo)"
screenshot "windows-96-code.png"
key Return
wait_screen "1." || fail "Enter did not begin the interview: $(screen_text)"
interview_by_keys "${example[@]}"
results_title >/dev/null
await eval '[[ "$(screen_text)" == *"Сохранено: участник Wine-7, исследование.csv"* ]]' ||
  fail "the results do not say the interview was saved: $(screen_text)"
close_expect_zero "on the recorded results"
row=$(tail -n 1 "$study" | tr -d '\r')
[[ "$row" == "Wine-7;"* && "$row" == *";2;3;2;3;3;3;3;3;3;3;3;3;2;2;2;2;1;2;2;2;4;1;3;5;6;2;3;5;4;3;4;3;4;2;4;2;"* ]] ||
  fail "the row: $row"
[[ "$row" == *";95,00;100,00;61,00;77,00;60,00;62,50;66,67;80,00;52,81;45,64;0;;1" ]] || fail "the row's scores: $row"
"$score" "$study" | cmp -s - "$study" || fail "sf36-score does not give the record back the same"
echo "recorded to $(basename "$study"): $row"

# The command line, told in a message box (the program has no console): a
# mistyped option refused with status 2 before any window, the version with 0.
for case in "2 --recrod study.csv" "0 --version"; do
  read -r want arguments <<<"$case"
  # shellcheck disable=SC2086
  sf36_alone $arguments &
  said=""
  await eval 'said=$(probe message)' || fail "no message box for $arguments"
  rc=0
  wait $! || rc=$?
  [ "$rc" = "$want" ] || fail "$arguments: exit code $rc, not $want: $said"
  echo "$arguments: exit code $rc, the message box said: $(tr '\n' ' ' <<<"$said")"
done
[[ "$said" == "sf36 1.0.0"* ]] || fail "the version's message box: $said"

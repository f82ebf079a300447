#!/usr/bin/env bash
# The real program under a real X server and window manager: the frame is
# 400 x 300 and centred, the size is fixed with no minimise or maximise
# button, and asking the window to close on any of the 37 screens ends the
# program with exit code 0.
set -euo pipefail
sf36=$(realpath "$1")
log=$(mktemp)
errors=$(mktemp)
fail() { echo "FAIL: $*" >&2; cat "$log" "$errors" >&2; exit 1; }

display=":$(( 100 + $$ % 800 ))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=""
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox --sm-disable >>"$log" 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
  sleep 0.05
done
# openbox announces itself before it has finished starting; a window mapped
# in between stays unframed.
sleep 1

# Answers on each screen, and which Next confirms it (1 or 2).
counts=(5 5 3 3 3 3 3 3 3 3 3 3 2 2 2 2 2 2 2 5 6 5 6 6 6 6 6 6 6 6 6 5 5 5 5 5)
nexts=(1 1 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 1 1 1 2 2 2 2 2 2 2 2 2 1 2 2 2 2)

start() {
  : >"$errors"
  "$sf36" 2>"$errors" &
  pid=$!
  win=""
  for _ in $(seq 200); do
    win=$(xdotool search --onlyvisible --name 'SF-36' 2>/dev/null | head -n 1) || true
    # Managed: the window manager has framed it.
    [ -n "$win" ] && xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && return
    sleep 0.05
  done
  fail "the window did not appear: $(xwininfo -root -tree | grep -i sf36); window manager running: $(kill -0 $wm && echo yes || echo no)"
}

# Chooses the first answer of screen $1 (from 0) and presses its Next, by
# mouse, in client coordinates of the design.
answer() {
  local n=${counts[$1]} next=${nexts[$1]}
  local top=64 button_y=196
  if [ "$next" = 2 ]; then top=128; button_y=264; fi
  local space=$(( 121 - 13 - 5 ))
  local row=$(( space / n ))
  local y=$(( top + 14 + (space % n) / 2 + row / 2 ))
  xdotool mousemove --window "$win" 84 "$y" click --delay 1 1
  sleep 0.01
  xdotool mousemove --window "$win" 197 "$button_y" click --delay 1 1
  sleep 0.01
}

close_and_expect_zero() {
  wmctrl -i -c "$win"
  local rc=0
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || fail "closed on screen $1, exit code $rc"
  # Nothing on stderr but Qt's own notice about the environment.
  if grep -v '^QStandardPaths: XDG_RUNTIME_DIR not set' "$errors" | grep -q .; then
    fail "closed on screen $1, wrote to stderr"
  fi
}

# The frame, its place and the hints, on the first screen.
start
read -r left right top bottom < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print "cx="$4} /Absolute upper-left Y/{print "cy="$4} /Width:/{print "cw="$2} /Height:/{print "ch="$2}')"
read -r sw sh < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
fw=$(( cw + left + right )); fh=$(( ch + top + bottom ))
[ "$fw" -eq 400 ] && [ "$fh" -eq 300 ] || fail "frame is ${fw} x ${fh}, not 400 x 300"
fx=$(( cx - left )); fy=$(( cy - top ))
[ "$fx" -eq $(( (sw - 400) / 2 )) ] && [ "$fy" -eq $(( (sh - 300) / 2 )) ] ||
  fail "frame at $fx,$fy is not centred on $sw x $sh"
echo "frame 400 x 300 at $fx,$fy; client ${cw} x ${ch}; title bar $top px"
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
grep -q "minimum size: $cw by $ch" <<<"$hints" && grep -q "maximum size: $cw by $ch" <<<"$hints" ||
  fail "the size is not fixed: $hints"
actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
grep -qE 'RESIZE|MAXIMIZE' <<<"$actions" && fail "window manager offers resizing: $actions"
# Motif decorations: 32 is the minimise button, 64 the maximise button.
decorations=$(xprop -id "$win" _MOTIF_WM_HINTS | sed 's/.*= //' | cut -d, -f3)
(( (decorations & 97) == 0 )) || fail "title bar offers more than the close box: $decorations"
title=$(xdotool getwindowname "$win")
[ "$title" = 'Методика оценки Качества Жизни "SF-36"' ] || fail "title is '$title'"
close_and_expect_zero 1

# Closing on every screen, the results included.
for screen in $(seq 1 37); do
  start
  for ((i = 0; i < screen - 1; i++)); do answer "$i"; done
  if [ "$screen" -eq 37 ]; then
    sleep 0.3
    title=$(xdotool getwindowname "$win")
    [[ "$title" == *" - Результаты" ]] || fail "no results after 36 screens: '$title'"
  fi
  close_and_expect_zero "$screen"
done
echo "closed on all 37 screens with exit code 0"

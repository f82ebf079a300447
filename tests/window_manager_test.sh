#!/usr/bin/env bash
# The real program under a real X server and window manager: the frame is
# 400 x 300 and centred, the size is fixed with no minimise or maximise
# button, arguments change nothing, and asking the window to close on any of
# the 37 screens ends the program with exit code 0.
set -euo pipefail
sf36=$(realpath "$1")
errors=$(mktemp)
fail() { echo "FAIL: $*" >&2; cat "$errors" >&2; exit 1; }

here=$(dirname "$(realpath "$0")")
source "$here/x_session.sh"
start_x_session

close_and_expect_zero() {
  local rc=0
  close_window || rc=$?
  [ "$rc" -eq 0 ] || fail "closed on screen $1, exit code $rc"
  # Nothing on stderr but Qt's own notice about the environment.
  if grep -v '^QStandardPaths: XDG_RUNTIME_DIR not set' "$errors" | grep -q .; then
    fail "closed on screen $1, wrote to stderr"
  fi
}

# The frame, its place and the hints, on the first screen. The program reads
# no command line, Qt's own options included: these change nothing.
start_window "$sf36" -platform offscreen -geometry 10x10+0+0 -reverse -style windows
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
  start_window "$sf36"
  for ((i = 0; i < screen - 1; i++)); do answer "$i"; done
  if [ "$screen" -eq 37 ]; then
    sleep 0.3
    title=$(xdotool getwindowname "$win")
    [[ "$title" == *" - Результаты" ]] || fail "no results after 36 screens: '$title'"
  fi
  close_and_expect_zero "$screen"
done
echo "closed on all 37 screens with exit code 0"

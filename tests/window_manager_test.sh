#!/usr/bin/env bash
# The real program under a real X server and window manager ($2: openbox or
# metacity): the client area is at least 398 x 279 and the frame 400 x 300
# wherever its borders allow that, else larger by just what they take more;
# the frame is centred and stays put; the size is fixed with the close box
# only; arguments change nothing; and asking the window to close on any of
# the 37 screens ends the program with exit code 0.
set -euo pipefail
sf36=$(realpath "$1")
window_manager=$2
errors=$(mktemp)
fail() { echo "FAIL ($window_manager): $*" >&2; cat "$errors" >&2; exit 1; }

here=$(dirname "$(realpath "$0")")
source "$here/x_session.sh"
start_x_session "$window_manager"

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
first=$settled
read -r left right top bottom cx cy cw ch <<<"$first"
read -r sw sh < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
[ "$cw" -ge 398 ] && [ "$ch" -ge 279 ] || fail "client area ${cw} x ${ch} is smaller than 398 x 279"
want_w=$(( 398 + left + right > 400 ? 398 + left + right : 400 ))
want_h=$(( 279 + top + bottom > 300 ? 279 + top + bottom : 300 ))
fw=$(( cw + left + right )); fh=$(( ch + top + bottom ))
[ "$fw" -eq "$want_w" ] && [ "$fh" -eq "$want_h" ] ||
  fail "frame is ${fw} x ${fh}, not ${want_w} x ${want_h} (extents $left $right $top $bottom)"
fx=$(( cx - left )); fy=$(( cy - top ))
[ "$fx" -eq $(( (sw - fw) / 2 )) ] && [ "$fy" -eq $(( (sh - fh) / 2 )) ] ||
  fail "frame at $fx,$fy is not centred on $sw x $sh"
echo "frame ${fw} x ${fh} at $fx,$fy; client ${cw} x ${ch}; extents $left $right $top $bottom"
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
grep -q "minimum size: $cw by $ch" <<<"$hints" && grep -q "maximum size: $cw by $ch" <<<"$hints" ||
  fail "the size is not fixed: $hints"
actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
grep -qE 'RESIZE|MAXIMIZE' <<<"$actions" && fail "window manager offers resizing: $actions"
# openbox ignores the Motif function hints for minimising; metacity honours them.
if [ "$window_manager" = metacity ] && grep -q MINIMIZE <<<"$actions"; then
  fail "window manager offers minimising: $actions"
fi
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
  if [ "$screen" -eq 4 ]; then
    [ "$(window_geometry)" = "$first" ] || fail "the window moved or resized: $(window_geometry), was $first"
  fi
  if [ "$screen" -eq 37 ]; then
    # The clicks are handled in order, however long a busy machine takes over them.
    for _ in $(seq 1200); do
      title=$(xdotool getwindowname "$win")
      [[ "$title" == *" - Результаты" ]] && break
      sleep 0.05
    done
    [[ "$title" == *" - Результаты" ]] || fail "no results after 36 screens: '$title'"
  fi
  close_and_expect_zero "$screen"
done
echo "closed on all 37 screens with exit code 0; Next pressed on its lowest row"

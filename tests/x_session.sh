# Shared by the scripts that drive the real sf36 under Xvfb: source it, then
# start_xvfb or start_x_session [WINDOW_MANAGER], start_window COMMAND...,
# answer SCREEN, close_window. Expects a fail function.

# An X server on a display number it picks itself, free and ready once known.
start_xvfb() {
  local number
  wm=""
  exec {displayfd}<> <(:)
  Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
  read -r -t 30 number <&"$displayfd" || fail "Xvfb did not start"
  exec {displayfd}>&-
  export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
  unset QT_SCALE_FACTOR
}

# With a window manager: openbox (the default) or metacity.
start_x_session() {
  start_xvfb
  case "${1:-openbox}" in
    openbox) openbox --sm-disable >/dev/null 2>&1 & ;;
    metacity) metacity --sm-disable --compositor=none >/dev/null 2>&1 & ;;
    *) fail "no window manager called $1" ;;
  esac
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.05
  done
  # Window managers announce themselves before they have finished starting;
  # a window mapped in between stays unframed.
  sleep 1
}

# Starts the command in the background (pid in $pid, stderr to $errors) and
# waits until the window manager has framed its window (id in $win) and the
# window has settled.
start_window() {
  : >"$errors"
  "$@" 2>"$errors" &
  pid=$!
  win=""
  for _ in $(seq "${window_wait:-600}"); do
    win=$(xdotool search --onlyvisible --name 'SF-36' 2>/dev/null | head -n 1) || true
    if [ -n "$win" ] && xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =; then
      wait_settled
      return
    fi
    sleep 0.05
  done
  fail "the window did not appear framed; windows named sf36: $(xwininfo -root -tree | grep -i sf36 | tr -s ' ')"
}

# Frame extents (left right top bottom), then the client's place and size.
window_geometry() {
  local extents
  extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$extents $(xwininfo -id "$win" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')"
}

# The program fits itself to the frame once it knows it: waits until the
# geometry holds still (in $settled).
wait_settled() {
  local now
  settled=$(window_geometry)
  for _ in $(seq 40); do
    sleep 0.1
    now=$(window_geometry)
    [ "$now" = "$settled" ] && return
    settled=$now
  done
  fail "the window kept moving: $settled"
}

# Answers on each screen, and which Next confirms it (1 or 2).
counts=(5 5 3 3 3 3 3 3 3 3 3 3 2 2 2 2 2 2 2 5 6 5 6 6 6 6 6 6 6 6 6 5 5 5 5 5)
nexts=(1 1 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 1 1 1 2 2 2 2 2 2 2 2 2 1 2 2 2 2)

# Chooses answer $2 (default 1) of screen $1 (from 0) and presses its Next,
# by mouse, in client coordinates of the design; $click_pause between clicks.
# Next is clicked on its lowest row, so that a button cut off at the bottom
# of the window fails the interview.
answer() {
  local n=${counts[$1]} next=${nexts[$1]} choice=${2:-1}
  local top=64 button_y=204
  if [ "$next" = 2 ]; then top=128; button_y=272; fi
  local space=$(( 121 - 13 - 5 ))
  local row=$(( space / n ))
  local y=$(( top + 14 + (space % n) / 2 + (choice - 1) * row + row / 2 ))
  xdotool mousemove --window "$win" 84 "$y" click --delay 1 1
  sleep "${click_pause:-0.01}"
  xdotool mousemove --window "$win" 197 "$button_y" click --delay 1 1
  sleep "${click_pause:-0.01}"
}

# Asks the window to close, as its close box does, and returns the exit code.
close_window() {
  wmctrl -i -c "$win"
  local rc=0
  wait "$pid" || rc=$?
  return "$rc"
}

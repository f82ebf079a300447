#!/usr/bin/env bash
# The real sf36 in a GNOME Wayland session: GNOME's compositor (mutter,
# nested in Xvfb) with XWayland, the environment as GNOME sets it. Left to
# itself the window runs through XWayland and mutter frames it as on X11;
# asked for Wayland, or without XWayland, it runs there, with the desktop
# entry's app id.
# Both answer two screens by keys as mutter hands them on, Enter pressing
# "Далее" (GNOME's theme lets Enter press buttons). Screenshots go to the
# current folder: gnome-xwayland-1.png, gnome-xwayland-3a.png and the same
# for wayland.
set -euo pipefail
sf36=$(realpath "$1")
entry=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
shots=$PWD
fail() { echo "FAIL: $*" >&2; exit 1; }
poll() { local n=$1; shift; for _ in $(seq "$n"); do "$@" && return 0; sleep 0.1; done; return 1; }
source "$here/x_session.sh"

app_id=$(basename "$entry" .desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
title='Методика оценки Качества Жизни "SF-36"'
[ -n "$wm_class" ] || fail "$entry names no StartupWMClass"

work=$(mktemp -d)
bus="" mutter="" pid=""
stop() {
  kill $pid 2>/dev/null || true
  [ -n "$mutter" ] && { kill "$mutter" 2>/dev/null; wait "$mutter" 2>/dev/null || true; }
  # XWayland leaves once mutter's socket is gone.
  poll 50 sh -c '! pgrep -u "$(id -u)" -f "Xwayland.*'"$work"'" >/dev/null' || true
  kill $xvfb $bus 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
start_xvfb
trap stop EXIT
xvfb_display=$DISPLAY
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config HOME=$work GSETTINGS_BACKEND=memory
mkdir -m 0700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME"

# A session bus of the test's own: mutter will not start without one.
exec {address}>"$work/bus"
dbus-daemon --session --nofork --print-address="$address" 2>/dev/null &
bus=$!
exec {address}>&-
poll 100 test -s "$work/bus" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")

wayland=wayland-sf36
MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 mutter --nested --wayland --wayland-display="$wayland" >"$work/mutter.log" 2>&1 &
mutter=$!
poll 150 grep -q 'Using public X11 display' "$work/mutter.log" || fail "mutter did not start: $(cat "$work/mutter.log")"
xwayland=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$work/mutter.log")
poll 100 test -S "$XDG_RUNTIME_DIR/$wayland" || fail "no Wayland socket"
export XAUTHORITY
XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -n 1)
poll 150 sh -c "DISPLAY=$xwayland xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" ||
  fail "XWayland is not managed"
# mutter's own window on Xvfb, which takes the keys it hands to its clients.
nested=$(xwininfo -display "$xvfb_display" -root -children | awk '$2 == "\"mutter\":" {print $1; exit}')

# As a GNOME session on Wayland sets them.
export WAYLAND_DISPLAY=$wayland DISPLAY=$xwayland XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
unset QT_QPA_PLATFORM

# Two grabs alike in a row: what mutter shows has settled.
screenshot() {
  local previous="" now
  for _ in $(seq 30); do
    xwd -silent -root -display "$xvfb_display" >"$work/shot.xwd"
    now=$(md5sum <"$work/shot.xwd")
    [ "$now" = "$previous" ] && break
    previous=$now
    sleep 0.2
  done
  xwdtopnm <"$work/shot.xwd" 2>/dev/null | pnmtopng >"$shots/$1"
}

# Keys into mutter's window, which hands them to the focused one.
key() {
  DISPLAY=$xvfb_display xdotool mousemove --window "$nested" 5 5 key --clearmodifiers "$@"
  sleep 0.3
}

# Screen 1 shot, then questions 1 and 2 answered by digit and Enter, and 3 а shot.
answer_two_by_keys() {
  screenshot "gnome-$1-1.png"
  for question in 1 2; do
    key 1
    screenshot "$1-chosen.png"
    key Return
    screenshot "$1-next.png"
    cmp -s "$shots/$1-chosen.png" "$shots/$1-next.png" && fail "$1: Enter did not press Далее on question $question"
    rm "$shots/$1-chosen.png" "$shots/$1-next.png"
  done
  screenshot "gnome-$1-3a.png"
}

# Left to itself: an X window, framed by mutter.
"$sf36" 2>"$work/xwayland.err" &
pid=$!
poll 100 sh -c "xdotool search --onlyvisible --pid $pid >/dev/null 2>&1" ||
  fail "no X window: the program did not run through XWayland; $(cat "$work/xwayland.err")"
win=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
poll 100 sh -c "xprop -id $win _NET_FRAME_EXTENTS | grep -q =" || fail "mutter did not frame the window"
# Keys go where mutter's focus is: to the window once it is the active one.
poll 100 sh -c "xprop -root _NET_ACTIVE_WINDOW | grep -qi $(printf '0x%x' "$win")" || fail "mutter did not focus the window"
wait_settled
read -r left right top bottom x y width height <<<"$settled"
[ "$(xprop -id "$win" _NET_WM_NAME)" = "_NET_WM_NAME(UTF8_STRING) = \"${title//\"/\\\"}\"" ] ||
  fail "title: $(xprop -id "$win" _NET_WM_NAME)"
xprop -id "$win" WM_CLASS | grep -q "\"$wm_class\"" ||
  fail "WM_CLASS $(xprop -id "$win" WM_CLASS) is not the entry's StartupWMClass $wm_class"
[ "$width" -ge 398 ] && [ "$height" -ge 279 ] || fail "client area $width x $height is smaller than 398 x 279"
actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
echo "$actions" | grep -q CLOSE || fail "no close box: $actions"
if echo "$actions" | grep -qE 'MAXIMIZE|MINIMIZE|RESIZE|FULLSCREEN'; then fail "more than the close box: $actions"; fi
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
frame_x=$((x - left)) frame_y=$((y - top)) frame_w=$((width + left + right)) frame_h=$((height + top + bottom))
for d in $((2 * frame_x + frame_w - screen_w)) $((2 * frame_y + frame_h - screen_h)); do
  [ "${d#-}" -le 1 ] || fail "frame $frame_w x $frame_h at $frame_x, $frame_y is not centred on $screen_w x $screen_h"
done
answer_two_by_keys xwayland
wmctrl -i -c "$win"
rc=0
wait "$pid" || rc=$?
pid=""
[ "$rc" = 0 ] || fail "closed through XWayland with exit code $rc"
echo "XWayland: \"$title\" whole, WM_CLASS $wm_class, client $width x $height, frame $frame_w x $frame_h at $frame_x, $frame_y on $screen_w x $screen_h, $actions"

# A Wayland window of the program's: the entry's app id and at least the
# design's client area, as WAYLAND_DEBUG shows what the client sends and gets.
# Objects show as interface@id up to libwayland 1.22, interface#id from 1.23.
start_on_wayland() {
  local log=$1
  shift
  env "$@" WAYLAND_DEBUG=client "$sf36" 2>"$log" &
  pid=$!
  poll 100 grep -qE 'xdg_toplevel[@#][0-9]+\.configure\([1-9]' "$log" || fail "no Wayland window: $(tail -n 20 "$log")"
  # The keyboard's focus comes after the window's size, and keys before it go elsewhere.
  poll 100 grep -qE 'wl_keyboard[@#][0-9]+\.enter\(' "$log" || fail "the window never had the keyboard's focus"
  grep -qE "set_app_id\(\"$app_id\"\)" "$log" || fail "app id: $(grep -oE 'set_app_id\([^)]*\)' "$log")"
  read -r cw ch < <(grep -oE 'xdg_toplevel[@#][0-9]+\.configure\([0-9]+, [0-9]+' "$log" | tail -n 1 | sed 's/.*(//; s/,//')
  [ "$cw" -ge 398 ] && [ "$ch" -ge 279 ] || fail "Wayland client area $cw x $ch is smaller than 398 x 279"
}

# Closed as the compositor closes it, with exit code 0.
close_on_wayland() {
  local log=$1 rc=0
  key alt+F4
  poll 50 sh -c "! kill -0 $pid 2>/dev/null" || fail "the window did not close"
  wait "$pid" || rc=$?
  pid=""
  [ "$rc" = 0 ] || fail "closed on Wayland with exit code $rc"
  grep -qE 'xdg_toplevel[@#][0-9]+\.close\(\)' "$log" || fail "the compositor did not ask the window to close"
}

# Asked for Wayland: screens whole, the keys as through XWayland.
start_on_wayland "$work/wayland.err" QT_QPA_PLATFORM=wayland
answer_two_by_keys wayland
close_on_wayland "$work/wayland.err"
echo "Wayland: app id $app_id, client $cw x $ch, closed by the compositor with exit code 0"

# No XWayland and no session type said: Wayland still, not a failed X11.
start_on_wayland "$work/bare.err" -u DISPLAY -u XDG_SESSION_TYPE
close_on_wayland "$work/bare.err"
echo "Wayland without XWayland: app id $app_id, client $cw x $ch, exit code 0"

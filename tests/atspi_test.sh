#!/usr/bin/env bash
# The whole interview through the accessibility bus, as a screen reader sees
# the window: Xvfb, a session bus, AT-SPI, and the real sf36.
set -euo pipefail
sf36=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
display=":$(( 100 + ($$ + 400) % 800 ))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_SCALE_FACTOR
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

errors=$(mktemp)
rc=0
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  "$0" 2>"$2" &
  app=$!
  rc=0
  /usr/bin/python3 "$1" || rc=$?
  kill $app 2>/dev/null || true
  exit $rc
' "$sf36" "$here/atspi_interview.py" "$errors" 2> >(grep -v "dbus-daemon\|SpiRegistry" >&2) || rc=$?
# What the program said, when it did not get through.
[ "$rc" -eq 0 ] || cat "$errors" >&2
exit "$rc"

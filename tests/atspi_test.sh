#!/usr/bin/env bash
# The whole interview through the accessibility bus, as a screen reader sees
# the window: Xvfb, a session bus, AT-SPI, and the real sf36.
set -euo pipefail
sf36=$(realpath "$1")
texts=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$here/x_session.sh"
start_xvfb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

errors=$(mktemp)
rc=0
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  "$0" 2>"$2" &
  app=$!
  rc=0
  /usr/bin/python3 "$1" "$3" || rc=$?
  kill $app 2>/dev/null || true
  exit $rc
' "$sf36" "$here/atspi_interview.py" "$errors" "$texts" 2> >(grep -v "dbus-daemon\|SpiRegistry" >&2) || rc=$?
# What the program said, when it did not get through.
[ "$rc" -eq 0 ] || cat "$errors" >&2
exit "$rc"

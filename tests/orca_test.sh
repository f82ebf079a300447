#!/usr/bin/env bash
# The whole interview by digits and Enter with Orca running, as a blind
# respondent does it: Xvfb with openbox, which Orca needs to follow the active
# window, a session bus, AT-SPI, Orca with a fresh home of its own, and the
# real sf36. What Orca speaks is read from its debug log; no sound is needed.
set -euo pipefail
sf36=$(realpath "$1")
texts=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$here/x_session.sh"
work=$(mktemp -d)
start_x_session
trap 'kill $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_DATA_HOME/orca" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Settings already saved, so nothing asks to be set up: speech on, braille off.
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'JSON'
{"general": {"enableSpeech": true, "enableBraille": false, "startingProfile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
JSON
# Orca's own hook for its user's code: the log written line by line, so the
# driver can wait for what has been spoken.
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'PY'
from orca import debug
debug.debugFile.reconfigure(line_buffering=True)
PY

rc=0
dbus-run-session -- bash -c '
  here=$0 sf36=$1 texts=$2 work=$3
  fail() { echo "FAIL: $*" >&2; exit 1; }
  source "$here/x_session.sh"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  # Orca will not start beside another of the same user; wait for that one to end.
  for _ in $(seq 1200); do pgrep -u "$(id -u)" -x orca >/dev/null || break; sleep 0.1; done
  # In English, whatever the machine speaks, for its own words in the log.
  LC_ALL=C.UTF-8 LANGUAGE= orca --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
  orca=$!
  # Orca says goodbye when stopped, and may hang doing so; it must be gone
  # before another can start.
  stop() {
    kill $pid $orca 2>/dev/null || true
    (sleep 10; kill -KILL $orca 2>/dev/null) &
    wait $orca 2>/dev/null || true
    kill $! 2>/dev/null || true
  }
  trap stop EXIT
  for _ in $(seq 300); do
    grep -q "SPEECH OUTPUT: .Screen reader on" "$work/orca.log" 2>/dev/null && break
    sleep 0.1
  done
  grep -q "SPEECH OUTPUT: .Screen reader on" "$work/orca.log" ||
    fail "Orca did not start: $(cat "$work/orca.out")"
  errors=$work/sf36.err
  start_window "$sf36"
  # What the program said, when it did not get through.
  /usr/bin/python3 "$here/orca_interview.py" "$work/orca.log" "$texts" || { cat "$errors" >&2; exit 1; }
' "$here" "$sf36" "$texts" "$work" 2> >(grep -v "dbus-daemon\|SpiRegistry" >&2) || rc=$?
exit "$rc"

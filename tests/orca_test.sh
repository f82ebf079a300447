#!/usr/bin/env bash
# The whole interview by digits and Enter with Orca running, as a blind
# respondent does it: Xvfb with openbox, which Orca needs to follow the active
# window, a session bus, AT-SPI, Orca with a fresh home of its own, and the
# real sf36. Orca speaks through a speech-dispatcher of the test's own, with
# espeak-ng as its one voice and ALSA writing the sound into a file of the
# test's instead of a sound card, so that the whole speech path runs on any
# machine. What Orca speaks is read from its debug log; that sound came out
# of the synthesizer is checked too. With --record in place of TEXTS, the
# code's screen of sf36 --record instead of the interview.
# Usage: orca_test.sh SF36 TEXTS|--record
set -euo pipefail
sf36=$(realpath "$1")
texts=$2
[ "$texts" = --record ] || texts=$(realpath "$texts")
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
# speech-dispatcher with espeak-ng alone, whatever other voices are
# installed, into ALSA; ALSA into a file, never a sound card. Left alone it
# ends itself once no client has been connected for a minute.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/speech-log"
cat >"$HOME/.asoundrc" <<ALSA
pcm.!default { type file slave.pcm "null" file "$work/speech.raw" format "raw" }
ALSA
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 0
LogDir "$work/speech-log"
Timeout 60
AudioOutputMethod "alsa"
AudioALSADevice "default"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule espeak-ng
CONF
export SPEECHD_ADDRESS=unix_socket:$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock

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
  socket=${SPEECHD_ADDRESS#unix_socket:}
  speech-dispatcher -s -c unix_socket -S "$socket" >"$work/speech-log/out" 2>&1 &
  speechd=$!
  for _ in $(seq 100); do [ -S "$socket" ] && break; sleep 0.1; done
  [ -S "$socket" ] || fail "speech-dispatcher did not start: $(cat "$work/speech-log/out")"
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
    # It takes its output module down with it.
    kill $speechd 2>/dev/null || true
    wait $speechd 2>/dev/null || true
  }
  trap stop EXIT
  for _ in $(seq 300); do
    grep -q "SPEECH OUTPUT: .Screen reader on" "$work/orca.log" 2>/dev/null && break
    sleep 0.1
  done
  grep -q "SPEECH OUTPUT: .Screen reader on" "$work/orca.log" ||
    fail "Orca did not start: $(cat "$work/orca.out")"
  errors=$work/sf36.err
  # What the program said, when it did not get through.
  if [ "$texts" = --record ]; then
    start_window "$sf36" --record "$work/study.csv"
    /usr/bin/python3 "$here/orca_record.py" "$work/orca.log" || { cat "$errors" >&2; exit 1; }
  else
    start_window "$sf36"
    /usr/bin/python3 "$here/orca_interview.py" "$work/orca.log" "$texts" || { cat "$errors" >&2; exit 1; }
  fi
  # 16-bit samples at 22,050 a second: a second of speech at least.
  [ "$(stat -c %s "$work/speech.raw" 2>/dev/null || echo 0)" -gt 44100 ] ||
    fail "espeak-ng made no sound: $(cat "$work/speech-log/out")"
  echo "espeak-ng spoke $(( $(stat -c %s "$work/speech.raw") / 44100 )) s of sound"
' "$here" "$sf36" "$texts" "$work" 2> >(grep -v "dbus-daemon\|SpiRegistry" >&2) || rc=$?
exit "$rc"

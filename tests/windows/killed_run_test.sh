#!/usr/bin/env bash
# sf36-score.exe killed while it keeps its standard input in a file (the
# first bytes of a Stata file, then nothing more): the file is gone, as
# Windows deletes it when its last handle closes, however the run ends.
# Under Wine a Unix signal ends a Windows program as TerminateProcess does.
# Usage: killed_run_test.sh WINE_RUN PREFIX SF36_SCORE_EXE
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
wine_run=$1 prefix=$2 exe=$3
work=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$work"' EXIT
# The prefix made, and its user's temporary folder found.
"$wine_run" "$prefix" "$exe" --version >/dev/null
# C:\users\<name>\Temp (Wine 8), or AppData\Local\Temp as on Windows (Wine 10).
temporary=""
for candidate in "$prefix"/drive_c/users/*/AppData/Local/Temp "$prefix"/drive_c/users/*/Temp; do
  [ -d "$candidate" ] && { temporary=$candidate; break; }
done
[ -n "$temporary" ] || fail "no temporary folder in $prefix"
copies() { find "$temporary" -maxdepth 1 -name 'sf36-score-input-*' | wc -l; }
[ "$(copies)" -eq 0 ] || fail "a copy of standard input is in $temporary before the run"

mkfifo "$work/pipe"
for signal in TERM KILL; do
  "$wine_run" "$prefix" "$exe" -o "$work/scores.dta" <"$work/pipe" &
  pid=$!
  exec 3>"$work/pipe"
  # A format 118 header: the input is a Stata file, kept in a file as it comes.
  printf '<stata_dta><header><release>118</release><byteorder>LSF</byteorder><K>%0180d' 0 >&3
  for _ in $(seq 200); do [ "$(copies)" -gt 0 ] && break; sleep 0.05; done
  [ "$(copies)" -gt 0 ] || fail "no copy of standard input appeared in $temporary"
  kill -"$signal" "$pid"
  wait "$pid" && fail "the run ended by SIG$signal exited 0"
  exec 3>&-
  for _ in $(seq 100); do [ "$(copies)" -eq 0 ] && break; sleep 0.05; done
  [ "$(copies)" -eq 0 ] || fail "SIG$signal left $(ls "$temporary")"
  echo "SIG$signal: the copy of standard input is gone"
done

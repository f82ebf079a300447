#!/usr/bin/env bash
# sf36-score.exe ended by taskkill /F (TerminateProcess, which no handler
# of the program's sees) halfway through its scores, once with -o FILE and
# once with --report FILE: no temporary file is left beside FILE, and FILE
# is as it was. The input comes through a pipe held open, so that the run
# is still going, whatever the machine's speed, when it is killed.
# Usage: killed_output_test.sh WINE_RUN PREFIX SF36_SCORE_EXE
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
wine_run=$1 prefix=$2 exe=$3
work=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$work"' EXIT
"$wine_run" "$prefix" "$exe" --version >/dev/null
temporaries() { find "$work" -maxdepth 1 -name '.sf36-score-*'; }
# More rows than the program's reading and writing buffers hold, so that
# scores have come out of it before it waits for the rest.
{
  printf 'id'
  for item in $(seq 36); do printf ',Q%d' "$item"; done
  printf '\n'
  for id in $(seq 5000); do printf '%d,2,5,2,3,3,3,3,3,3,3,3,3,2,2,2,2,1,2,2,2,4,1,3,5,6,2,3,5,4,3,4,3,4,2,4,2\n' "$id"; done
} >"$work/rows.csv"
mkfifo "$work/pipe"
printf 'as it was\r\n' >"$work/before"
for option in -o --report; do
  kept=$work/kept$option
  cp "$work/before" "$kept"
  "$wine_run" "$prefix" "$exe" "$option" "$kept" <"$work/pipe" >"$work/stdout" &
  pid=$!
  exec 3>"$work/pipe"
  cat "$work/rows.csv" >&3
  # The scores go to -o's temporary file, or with --report to standard output.
  scores=$work/stdout
  for _ in $(seq 200); do
    [ "$option" = -o ] && scores=$(temporaries)
    [ -n "$scores" ] && [ -s "$scores" ] && break
    sleep 0.05
  done
  [ -n "$scores" ] && [ -s "$scores" ] || fail "$option: no scores came out of the run"
  [ -n "$(temporaries)" ] || fail "$option: no temporary file beside $kept"
  "$wine_run" "$prefix" taskkill /F /IM sf36-score.exe >/dev/null || fail "$option: taskkill found no run to end"
  exec 3>&-
  wait "$pid" || true
  # The server closes the killed run's handles as it sees it gone.
  for _ in $(seq 100); do [ -z "$(temporaries)" ] && break; sleep 0.05; done
  [ -z "$(temporaries)" ] || fail "$option: taskkill /F left $(temporaries)"
  cmp -s "$work/before" "$kept" || fail "$option: $kept is not as it was"
  echo "$option: nothing left, and the file as it was"
done

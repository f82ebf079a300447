#!/usr/bin/env bash
# The real sf36 under Valgrind's memcheck for a whole scripted interview:
# Xvfb and openbox, a session bus as on a desktop (without one, libdbus's
# failed attempt to start a bus leaks a buffer of its own), the worked example
# answered by mouse, the window closed with its close box. Fails on any
# invalid read or write, any use of uninitialised memory, and any definite
# leak.
set -euo pipefail
sf36=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
errors=$(mktemp)
report=${2:-$(mktemp)}
fail() { echo "FAIL: $*" >&2; cat "$report" >&2; exit 1; }
source "$here/x_session.sh"
start_x_session

example=(2 3 2 3 3 3 3 3 3 3 3 3 2 2 2 2 1 2 2 2 4 1 3 5 6 2 3 5 4 3 4 3 4 2 4 2)
window_wait=1200 click_pause=0.4
start_window dbus-run-session -- valgrind --error-exitcode=99 --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --num-callers=40 --suppressions="$here/valgrind.supp" \
  --log-file="$report" "$sf36"
for i in $(seq 0 35); do answer "$i" "${example[$i]}"; done
sleep 2
title=$(xdotool getwindowname "$win")
[[ "$title" == *" - Результаты" ]] || fail "the interview did not reach the results: '$title'"
rc=0
close_window || rc=$?
[ "$rc" -eq 0 ] || fail "memcheck exit code $rc"
grep -q 'ERROR SUMMARY: 0 errors' "$report" || fail "memcheck found errors"
grep -E 'definitely lost|ERROR SUMMARY' "$report" | sed 's/^==[0-9]*== *//'
echo "memcheck: whole interview clean (report: $report)"

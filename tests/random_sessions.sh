#!/usr/bin/env bash
# Runs random-input sessions, each in a fresh process: random_sessions.sh
# TESTS COUNT [FIRST_SEED]. A failure names its seed; replay it with
# SF36_SEED=<seed> QT_QPA_PLATFORM=offscreen TESTS --gtest_filter=RandomInput.Session
set -uo pipefail
tests=$1 count=$2 first=${3:-1}
export QT_QPA_PLATFORM=offscreen
completed=0
for ((seed = first; seed < first + count; seed++)); do
  if ! output=$(SF36_SEED=$seed "$tests" --gtest_filter=RandomInput.Session 2>&1); then
    echo "$output" | grep -v '^QStandardPaths' >&2
    echo "FAIL: random session with seed $seed" >&2
    exit 1
  fi
  grep -q 'reached the results' <<<"$output" && completed=$((completed + 1))
done
echo "$count random sessions passed (seeds $first to $((first + count - 1))), $completed reached the results"

#!/usr/bin/env bash
# The window's layout at 96 and 144 dots per inch by each way Windows 7 to
# 11 tell the density, in the program's own process (density_test.cpp); and
# at each density the results' line of a recorded interview with a long name.
# Usage: density_test.sh WINE_RUN PREFIX TEST_PROGRAM
set -euo pipefail
wine_run=$1
prefix=$2
program=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$(realpath "$0")")/../x_session.sh"
start_xvfb
trap 'kill $xvfb 2>/dev/null || true; WINEPREFIX=$prefix wineserver -k 2>/dev/null || true' EXIT
for dpi in 96 144; do
  # Wine's screen density, as winecfg sets it; read when Wine starts.
  for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
    "$wine_run" "$prefix" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
      fail "Wine's reg did not set $key to $dpi dots per inch"
  done
  WINEPREFIX=$prefix wineserver -w
  for source in window monitor system; do
    echo "== $dpi dots per inch, the density from the $source"
    SF36_DPI=$dpi SF36_DENSITY_SOURCE=$source "$wine_run" "$prefix" "$program" --gtest_brief=1 \
      --gtest_filter=WindowsDensity.* || fail "at $dpi dots per inch with the density from the $source"
  done
  # An interview a run: the long name's line saved, then not.
  for saved in Saved NotSaved; do
    echo "== $dpi dots per inch, the results' line with a long name: $saved"
    SF36_DPI=$dpi "$wine_run" "$prefix" "$program" --gtest_brief=1 \
      --gtest_filter="SavedOrNot/WindowsLongName.TheSavedLineShowsWhole/$saved" ||
      fail "the long name's line at $dpi dots per inch: $saved"
  done
done

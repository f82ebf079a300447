#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix PREFIX, made first where
# it is not there: no menu entries of Wine's, no Mono or Gecko prompts, no
# debugging chatter on standard error.
# Usage: [SF36_WINEARCH=win64] wine_run.sh PREFIX PROGRAM [ARGUMENT...]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
export WINEPREFIX=$1
shift
export WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
# A 32-bit Windows, as the programs are, and as old clinic computers run;
# a 64-bit one for a 64-bit build, on a machine that runs no 32-bit programs.
export WINEARCH=${SF36_WINEARCH:-win32}
# Debian's wine starts 32-bit Wine wherever it is installed, runnable or not.
if [ "$WINEARCH" = win64 ]; then export WINELOADER=/usr/lib/wine/wine64; fi
# Two runs may find the prefix missing at once: one makes it.
if [ ! -f "$WINEPREFIX/.made" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec {lock}>"$WINEPREFIX.lock"
  flock "$lock"
  [ -f "$WINEPREFIX/.made" ] || "$here/wine_prefix.sh" "$WINEPREFIX"
  exec {lock}>&-
fi
# For a long run of short programs, a server that outlives each one by
# SF36_WINESERVER_PERSIST seconds: one that shuts down just as the next
# program connects resets it ("wine client error ... recvmsg").
if [ -n "${SF36_WINESERVER_PERSIST:-}" ]; then wineserver -p"$SF36_WINESERVER_PERSIST" 2>/dev/null || true; fi
exec "${WINELOADER:-wine}" "$@"

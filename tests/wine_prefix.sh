#!/usr/bin/env bash
# Makes a fresh Wine prefix at PREFIX (WINEDEBUG and WINEDLLOVERRIDES as the
# caller set them), with Tahoma, whose Cyrillic stands in for the design's
# MS Sans Serif: Wine's own has none.
set -euo pipefail
export WINEPREFIX=$1
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
wineserver -w
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
touch "$WINEPREFIX/.made"

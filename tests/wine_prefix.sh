#!/usr/bin/env bash
# Makes a fresh Wine prefix at PREFIX (WINEDEBUG and WINEDLLOVERRIDES as the
# caller set them), with Tahoma, whose Cyrillic stands in for the design's
# MS Sans Serif: Wine's own has none.
set -euo pipefail
export WINEPREFIX=$1
rm -rf "$WINEPREFIX"
"${WINELOADER:-wine}" wineboot -i >/dev/null 2>&1
wineserver -w
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# The caption as tall as openbox's title bar, which the tests' frames and
# places are of: Wine 8's theme made it 18 pixels, Wine 10's makes it 25.
"${WINELOADER:-wine}" reg add 'HKCU\Control Panel\Desktop\WindowMetrics' /v CaptionHeight /t REG_SZ /d 18 /f >/dev/null 2>&1
wineserver -w
touch "$WINEPREFIX/.made"

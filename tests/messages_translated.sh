#!/usr/bin/env bash
# Every message of sf36-score's sources (xgettext over them, as the build's
# "messages" target takes them) has a Russian translation in po/ru.po that
# is neither empty nor fuzzy, with the same formats (msgfmt --check). So
# that the check is known to bite, a copy of ru.po with one translation
# emptied must fail it.
# Usage: messages_translated.sh SOURCE_FOLDER WORK_FOLDER
set -euo pipefail
source=$1
work=$2
mkdir -p "$work"
cmake -DXGETTEXT="$(command -v xgettext)" -DSOURCE="$source" -DPOT="$work/sf36-score.pot" \
  -P "$source/po/messages_pot.cmake"
count=$(grep -c '^msgid ' "$work/sf36-score.pot")
[ "$count" -gt 50 ] || { echo "only $count messages taken from the sources: xgettext found too few" >&2; exit 1; }

# msgcmp counts an entry empty or fuzzy in ru.po as missing.
msgcmp "$source/po/ru.po" "$work/sf36-score.pot"
msgfmt --check -o /dev/null "$source/po/ru.po"

# The same check on a copy that lacks the translation of one message.
awk 'BEGIN { done = 0 }
     /^msgid "no item answered"$/ { print; getline; print "msgstr \"\""; done = 1; next }
     { print }
     END { exit !done }' "$source/po/ru.po" >"$work/lacking.po"
if msgcmp "$work/lacking.po" "$work/sf36-score.pot" >"$work/lacking.err" 2>&1; then
  echo "msgcmp took a copy of ru.po with an empty translation" >&2
  exit 1
fi
grep -q "this message is untranslated" "$work/lacking.err" || { cat "$work/lacking.err" >&2; exit 1; }
echo "all $((count - 1)) messages translated"

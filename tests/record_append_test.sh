#!/usr/bin/env bash
# Eight processes append 50 rows each to one study file at once, through the
# recording code as the window runs it: 400 whole rows, none interleaved or
# lost, the header once. Usage: record_append_test.sh FILE COMMAND...
# (COMMAND, then FILE NAME COUNT, runs record_append, under Wine or not).
set -euo pipefail
file=$1
shift
rm -f "$file"
pids=()
for writer in 1 2 3 4 5 6 7 8; do
  "$@" "$file" "W$writer" 50 &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || { echo "FAIL: a writer failed" >&2; exit 1; }
done
/usr/bin/python3 - "$file" <<'PY'
import collections, sys
data = open(sys.argv[1], "rb").read()
assert data.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
assert data.endswith(b"\r\n"), "the last row is not whole"
lines = data[3:].decode("utf-8").split("\r\n")[:-1]
header = lines[0].split(";")
assert header[0] == "code" and header[-1] == "complete", lines[0]
rows = lines[1:]
assert len(rows) == 400, "%d rows" % len(rows)
assert all(not r.startswith("code;") for r in rows), "the header twice"
codes = collections.Counter()
for row in rows:
    cells = row.split(";")
    assert len(cells) == len(header), "a row of %d cells: %r" % (len(cells), row)
    assert cells[-1] == "1", row
    codes[cells[0]] += 1
assert sorted(codes) == sorted("W%d-%d" % (w, k) for w in range(1, 9) for k in range(1, 51)), "rows lost"
assert set(codes.values()) == {1}, "a row twice"
print("400 whole rows from 8 writers, the header once")
PY

#!/usr/bin/python3
"""Writes one crafted input file of a hostile shape, for the tests and tools/bench-hostile:

  hostile_files.py SHAPE SIZE OUTPUT

  stata-format  a .dta whose id variable's format reads A followed by SIZE
                (digits: 99999999999999999999, 4294967296)
  sav-labels    a .sav of SIZE value-label sets, one label each, all on q1
  sav-one-set   a .sav of one value-label set of SIZE labels, on q1
  sav-item-sets a .sav of 36 value-label sets of SIZE labels each, one on
                each item (SIZE 175000: 101 MB)
  sav-unknown   an uncompressed .sav of SIZE respondents whose case count
                is the "unknown" -1
  dta-strl      a .dta whose every one of SIZE cases holds one 15 MiB strL
                (SIZE may end in "x<bytes>" for another length: 200x1048576)
  csv-line      a CSV of two respondents and, between them, a line of SIZE bytes
  csv-cell      a CSV of one respondent whose q1 is SIZE digits
  readstat      the file SIZE of tests/readstat_hostile_files.py (a name such
                as dta-strl-missing-nul.dta), with the items q1..q36 beside
                its fault
"""
import os
import struct
import sys

EXAMPLE = [2, 5, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 2,
           2, 2, 4, 1, 3, 5, 6, 2, 3, 5, 4, 3, 4, 3, 4, 2, 4, 2]
ITEMS = [f"q{k}" for k in range(1, 37)]
HEADER = "id," + ",".join(ITEMS) + "\n"
EXAMPLE_LINE = ",".join(str(c) for c in EXAMPLE)


def respondents(count, extra=None):
    import pandas
    columns = {"id": list(range(1, count + 1))}
    for name, code in zip(ITEMS, EXAMPLE):
        columns[name] = [float(code)] * count
    if extra:
        columns.update(extra)
    return pandas.DataFrame(columns)


def stata_format(digits, path):
    respondents(1).to_stata(path, write_index=False, version=118)
    with open(path, "r+b") as f:
        data = f.read()
        at = data.index(b"<formats>") + len(b"<formats>")
        f.seek(at)
        f.write(("A" + digits).encode().ljust(57, b"\0")[:57])


def dta_strl(size, path):
    cells, _, length = size.partition("x")
    count = int(cells)
    text = "x" * (int(length) if length else 15 << 20)
    respondents(count, {"note": [text] * count}).to_stata(
        path, write_index=False, version=118, convert_strl=["note"])


# An SPSS system file, little-endian, uncompressed: id and q1..q36, numeric;
# `labelled` items from q1 on each with a set of `set_labels` labels.
def sav(path, cases, declared, label_sets=0, set_labels=0, labelled=1):
    names = ["id"] + ITEMS
    out = [struct.pack("<4s60s5id9s8s64s3s", b"$FL2", b"@(#) hostile".ljust(60), 2, len(names), 0, 0,
                       declared, 100.0, b"01 Jan 24", b"00:00:00", b" " * 64, b"\0" * 3)]
    number = (5 << 16) | (8 << 8)  # F8.0
    for name in names:
        out.append(struct.pack("<6i8s", 2, 0, 0, 0, number, number, name.encode().ljust(8)))
    label = struct.pack("<d", 1.0) + bytes([1]) + b"a".ljust(7)
    record = struct.pack("<2i", 3, 1) + label + struct.pack("<3i", 4, 1, 2)
    out.append(record * label_sets)
    if set_labels:
        labels = b"".join(struct.pack("<d", k + 1) + bytes([1]) + b"a".ljust(7) for k in range(set_labels))
        for item in range(labelled):
            out.extend([struct.pack("<2i", 3, set_labels), labels, struct.pack("<3i", 4, 1, 2 + item)])
    out.append(struct.pack("<4i8i", 7, 3, 4, 8, 1, 0, 0, -1, 1, 1, 2, 65001))
    out.append(struct.pack("<2i", 999, 0))
    row = struct.pack(f"<{len(names)}d", 0, *EXAMPLE)
    out.extend(struct.pack("<d", k + 1) + row[8:] for k in range(cases))
    with open(path, "wb") as f:
        f.writelines(out)


def csv_line(size, path):
    with open(path, "w") as f:
        f.write(HEADER + "1," + EXAMPLE_LINE + "\n")
        f.write("2," + "9" * (size - 2) + "\n")
        f.write("3," + EXAMPLE_LINE + "\n")


def csv_cell(size, path):
    with open(path, "w") as f:
        f.write(HEADER + "1," + "7" * size + "," + ",".join(str(c) for c in EXAMPLE[1:]) + "\n")


def readstat(name, path):
    sys.dont_write_bytecode = True  # nothing left in the source tree
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from readstat_hostile_files import FILES
    with open(path, "wb") as f:
        f.write(FILES[name](items=True))


def main():
    shape, size, path = sys.argv[1:4]
    if shape == "stata-format":
        stata_format(size, path)
    elif shape == "sav-labels":
        sav(path, 1, 1, int(size))
    elif shape == "sav-one-set":
        sav(path, 1, 1, set_labels=int(size))
    elif shape == "sav-item-sets":
        sav(path, 1, 1, set_labels=int(size), labelled=len(ITEMS))
    elif shape == "sav-unknown":
        sav(path, int(size), -1)
    elif shape == "dta-strl":
        dta_strl(size, path)
    elif shape == "csv-line":
        csv_line(int(size), path)
    elif shape == "csv-cell":
        csv_cell(int(size), path)
    elif shape == "readstat":
        readstat(size, path)
    else:
        sys.exit(f"hostile_files.py: no shape {shape}")


main()

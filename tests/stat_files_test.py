#!/usr/bin/python3
"""SPSS and Stata files made by the programs researchers use, scored by
sf36-score and read back by them: PSPP makes a .sav and a .zsav (Cyrillic
labels, declared missing codes, empty cells, invalid values, an item stored
as text, a date, a long Cyrillic string with value labels) and reads the
outputs back; pandas writes a .dta and reads its output back. The scores
must equal those of the same respondents scored from CSV, every input cell
and declaration must be as it was, a scored file scored again must come back
byte for byte but for the time it was written, and damaged files must stop
the run with status 2 and no output file.

stat_files_test.py SF36_SCORE, or the command that runs another build, such as
wine_run.sh PREFIX sf36-score.exe"""
import csv
import io
import os
import random
import re
import struct
import subprocess
import sys
import tempfile

LAST_CODE = [5, 5] + [3] * 10 + [2] * 4 + [2] * 3 + [5, 6, 5] + [6] * 9 + [5] + [5] * 4
SCORES = ["PF", "RP", "BP", "GH", "VT", "SF", "RE", "MH", "PCS", "MCS", "items_missing"]
TEXT_ITEM = 20  # stored as a string, as some data entry does


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def respondents():
    """Each a dict: id, name, comment, visit (day, month, year), and items
    1..36 as ('code', n), ('empty',), ('declared', n) or ('invalid', text)."""
    rng = random.Random(21)
    names = ["Иванов Иван Иванович", "Петрова Анна", "Smith, John", "Сидоров"]
    people = []
    for n in range(1, 31):
        items = {}
        for item in range(1, 37):
            roll = rng.random()
            if roll < 0.05:
                items[item] = ("empty",)
            elif roll < 0.08 and item in (1, 2, 3):
                items[item] = ("declared", {1: 9, 2: rng.choice([98, 99]), 3: rng.randint(90, 120)}[item])
            else:
                items[item] = ("code", rng.randint(1, LAST_CODE[item - 1]))
        people.append({"id": 100 + n, "name": names[n % 4], "comment": "нет" if n % 3 else "Жалобы на боли в спине после работы в саду, " * 2,
                       "visit": (n % 28 + 1, n % 12 + 1, 2026), "items": items})
    people[4]["items"][1] = ("invalid", "7")
    people[9]["items"][5] = ("invalid", "2.5")
    people[14]["items"][TEXT_ITEM] = ("invalid", "да")
    people[24]["items"][TEXT_ITEM] = ("declared", "x")
    for item in range(1, 37):
        people[19]["items"][item] = ("empty",)
    return people


def csv_cell(value):
    kind = value[0]
    return str(value[1]) if kind in ("code", "invalid") else ""


def score_csv(scorer, people, work, options=()):
    """The same respondents as CSV: declared missing codes are empty cells."""
    path = os.path.join(work, "same.csv")
    with open(path, "w", encoding="utf-8", newline="") as f:
        writer = csv.writer(f)
        writer.writerow(["id"] + ["q%d" % i for i in range(1, 37)])
        for p in people:
            writer.writerow([p["id"]] + [csv_cell(p["items"][i]) for i in range(1, 37)])
    done = subprocess.run([*scorer, *options, path], capture_output=True, text=True)
    rows = list(csv.DictReader(io.StringIO(done.stdout)))
    return {int(r["id"]): r for r in rows}


def pspp(work, syntax):
    path = os.path.join(work, "job.sps")
    with open(path, "w", encoding="utf-8") as f:
        f.write("SET LOCALE='UTF-8'.\n" + syntax)
    done = subprocess.run(["pspp", "-O", "format=txt", "-O", "width=200", path], cwd=work, capture_output=True, text=True)
    if done.returncode != 0 or "error:" in done.stdout:
        fail("PSPP:\n" + done.stdout + done.stderr)
    return done.stdout


def pspp_data_line(p):
    day, month, year = p["visit"]
    cells = [str(p["id"]), p["name"], p["comment"].strip(), "%02d.%02d.%04d" % p["visit"],
             "%04d-%02d-%02d %02d:%02d:%02d" % (year, month, day, day % 24, month * 3, 59), "%d:%02d:07" % (day, month)]
    for item in range(1, 37):
        value = p["items"][item]
        cells.append(csv_cell(value) if value[0] != "declared" else str(value[1]))
    return ";".join(cells)


def make_sav(work, people):
    items = " ".join("q%d (%s)" % (i, "A4" if i == TEXT_ITEM else "F3.1" if i == 5 else "F3.0") for i in range(1, 37))
    data = "\n".join(pspp_data_line(p) for p in people)
    pspp(work, """DATA LIST LIST (";") /id (F4.0) name (A40) comment (A100) visit (EDATE10) seen (YMDHMS19) took (TIME8) %s.
BEGIN DATA.
%s
END DATA.
VARIABLE LABELS q1 'Общее состояние здоровья' name 'ФИО респондента' comment 'Комментарий'.
VALUE LABELS q1 1 'Отличное' 2 'Очень хорошее' 3 'Хорошее' 4 'Посредственное' 5 'Плохое' 9 'Отказ'
 /comment 'нет' 'Нет комментария'.
MISSING VALUES q1 (9) q2 (98, 99) q3 (90 THRU HI) q%d ('x').
FORMATS visit (DATE11) seen (DATETIME20).
IF (id = 103) took = -3727.
IF (id = 104) seen = -1.
SAVE OUTFILE='in.sav'.
SAVE OUTFILE='in.zsav' /ZCOMPRESSED.
""" % (items, data, TEXT_ITEM))


def pspp_cells(work, name):
    """The file's cells as PSPP writes them in its variables' formats."""
    pspp(work, "GET FILE='%s'.\nSAVE TRANSLATE /OUTFILE='%s.csv' /TYPE=CSV /REPLACE /FIELDNAMES "
               "/TEXTOPTIONS FORMAT=VARIABLE.\n" % (name, name))
    with open(os.path.join(work, name + ".csv"), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def compare_scores(kind, rows, by_csv, names=SCORES):
    """Each figure as from CSV, to its last decimal: both are the same decimal read as a number."""
    for row in rows:
        expected = by_csv[int(float(row["id"]))]
        for name in names:
            got, want = row[name].strip(), expected[name]
            empty = got in ("", ".")
            if (empty and want == "") or (not empty and want != "" and float(got) == float(want)):
                continue
            fail("%s: respondent %s, %s: %r, from CSV %r" % (kind, row["id"], name, got, want))


def check_spss(scorer, work, people, by_csv):
    make_sav(work, people)
    inputs = pspp_cells(work, "in.sav")
    for name in ("in.sav", "in.zsav"):
        out = "out" + name[2:]
        done = subprocess.run([*scorer, "-o", os.path.join(work, out), os.path.join(work, name)],
                              capture_output=True, text=True)
        if done.returncode != 1:
            fail("%s: status %d, expected 1 for the invalid cells\n%s" % (name, done.returncode, done.stderr))
        # Declared missing codes and empty cells are no problem.
        expected = "".join(os.path.join(work, name) + ": " + line + "\n" for line in (
            "case 5 (id 105): q1: '7' is not one of 1-5", "case 10 (id 110): q5: '2.5' is not one of 1-3",
            "case 15 (id 115): q%d: 'да' is not one of 1-5" % TEXT_ITEM, "case 20 (id 120): no item answered"))
        if done.stderr != expected:
            fail("%s reported:\n%s\nexpected:\n%s" % (name, done.stderr, expected))
        with open(os.path.join(work, out), "rb") as f:
            magic = f.read(4)
        if magic != (b"$FL3" if name.endswith("zsav") else b"$FL2"):
            fail("%s came back as %r" % (out, magic))
        rows = pspp_cells(work, out)
        if len(rows) != len(inputs):
            fail("%s: %d cases read back, %d went in" % (out, len(rows), len(inputs)))
        for before, after in zip(inputs, rows):
            for column, cell in before.items():
                if after.get(column) != cell:
                    fail("%s: %s of respondent %s was %r, came back %r" % (out, column, before["id"], cell,
                                                                            after.get(column)))
        compare_scores(out, rows, by_csv)
        # --format csv writes what PSPP writes of the scored file, byte for byte.
        pspp(work, "GET FILE='%s'.\nSAVE TRANSLATE /OUTFILE='pspp.csv' /TYPE=CSV /REPLACE /FIELDNAMES.\n" % out)
        as_csv = subprocess.run([*scorer, "--format", "csv", os.path.join(work, name)], capture_output=True)
        with open(os.path.join(work, "pspp.csv"), "rb") as f:
            if as_csv.stdout != f.read():
                fail("%s: --format csv differs from what PSPP writes of %s" % (name, out))
        dictionary = pspp(work, "GET FILE='%s'.\nDISPLAY DICTIONARY.\n" % out)
        if "warning" in dictionary:
            fail("PSPP warned reading %s:\n%s" % (out, dictionary))
        for shown in ("Общее", "ФИО", "Отличное", "Отказ", "Нет комментария", "98; 99", "90 THRU", "HIGHEST", "\"x   \"",
                      "Physical", "DATE11", "A104", "A40", "F7.2"):
            if shown not in dictionary:
                fail("%s: PSPP's dictionary does not show %r:\n%s" % (out, shown, dictionary))
    print("PSPP read back .sav and .zsav: %d cases, every cell, label and missing code as it went in, "
          "the scores as from CSV" % len(inputs))


def check_stata(scorer, work, people, by_csv):
    import numpy as np
    import pandas as pd
    frame = {"id": [p["id"] for p in people], "name": [p["name"] for p in people]}
    for item in range(1, 37):
        column = []
        for p in people:
            value = p["items"][item]
            if value[0] == "code":
                column.append(float(value[1]))
            elif value[0] == "invalid" and item != TEXT_ITEM:
                column.append(float(value[1]))
            else:
                column.append(np.nan)
        frame["q%d" % item] = column
    frame["q%d" % TEXT_ITEM] = [csv_cell(p["items"][TEXT_ITEM]) for p in people]
    # Past the 2045 bytes of a plain Stata string: a strL.
    frame["note"] = ["Жалоба на боль. " * 200 if p["id"] == 107 else "" for p in people]
    data = pd.DataFrame(frame)
    path = os.path.join(work, "in.dta")
    data.to_stata(path, version=118, write_index=False, variable_labels={"name": "ФИО респондента"},
                  convert_strl=["note"])
    done = subprocess.run([*scorer, "-o", os.path.join(work, "out.dta"), path], capture_output=True, text=True)
    if done.returncode != 1:
        fail("in.dta: status %d\n%s" % (done.returncode, done.stderr))
    back = pd.read_stata(os.path.join(work, "out.dta"))
    reader = pd.io.stata.StataReader(os.path.join(work, "out.dta"))
    labels = reader.variable_labels()
    reader.close()
    if labels.get("name") != "ФИО респондента" or not labels.get("PF", "").startswith("SF-36 PF (standard scoring)"):
        fail("out.dta: labels %r" % labels)
    for column in data.columns:
        if not data[column].equals(back[column].astype(data[column].dtype)):
            fail("out.dta: column %s came back as %r" % (column, list(back[column])))
    rows = []
    for _, row in back.iterrows():
        rows.append({name: "" if pd.isna(row[name]) else repr(float(row[name])) for name in SCORES}
                    | {"id": str(row["id"])})
    compare_scores("out.dta", rows, by_csv)
    print("pandas read back the .dta: every column as it went in, the labels, the scores as from CSV")


def without_time(data):
    """An SPSS file's header with its date and time blanked out (92 bytes in, 17 of them), or a Stata file's timestamp."""
    if data[:3] == b"$FL":
        return data[:92] + b"-" * 17 + data[109:]
    at = data.index(b"<timestamp>") + len(b"<timestamp>")
    return data[:at + 1] + b"-" * data[at] + data[at + 1 + data[at]:]


def scored_again(scorer, work):
    """The scored .sav, .zsav and .dta scored once more: the same file, the same messages."""
    for name in ("out.sav", "out.zsav", "out.dta"):
        path, again = os.path.join(work, name), os.path.join(work, "again-" + name)
        done = subprocess.run([*scorer, "-o", again, path], capture_output=True, text=True)
        first = subprocess.run([*scorer, "-o", os.path.join(work, "first-" + name), os.path.join(work, "in" + name[3:])],
                               capture_output=True, text=True)
        if done.returncode != 1 or done.stderr.replace(path, "IN") != first.stderr.replace(first.args[-1], "IN"):
            fail("%s scored again: status %d\n%s" % (name, done.returncode, done.stderr))
        with open(path, "rb") as f, open(again, "rb") as g:
            once, twice = f.read(), g.read()
        if without_time(once) != without_time(twice) or without_time(once) == once:
            fail("%s scored again is not the same file but for its time (%d and %d bytes)" % (name, len(once),
                                                                                              len(twice)))
    print("the scored .sav, .zsav and .dta scored again: the same bytes but for the time, the same messages")


def other_scorings(scorer, work, people):
    """The SF-12's summaries and the RAND-36 scoring: each column labelled by the scoring that made it,
    as PSPP reads the labels, and each figure as from CSV with the same options."""
    cases = (
        (["--norm-based", "--sf12"], {"PF": "SF-36 PF (standard scoring)", "PCS": "SF-36 PCS (1990 US norms)",
                                      "MH_T": "SF-36 MH T-score (1990 US norms)",
                                      "PCS12": "SF-12 PCS-12 (1990 US norms)", "MCS12": "SF-12 MCS-12 (1990 US norms)"}),
        (["--method", "rand36"], {"RAND_PF": "RAND-36 physical functioning", "RAND_PAIN": "RAND-36 pain",
                                  "RAND_GH": "RAND-36 general health", "RAND_HC": "RAND-36 health change"}),
    )
    for options, labels in cases:
        done = subprocess.run([*scorer, *options, "-o", os.path.join(work, "other.sav"), os.path.join(work, "in.sav")],
                              capture_output=True, text=True)
        if done.returncode != 1:
            fail("%s: status %d\n%s" % (" ".join(options), done.returncode, done.stderr))
        shown = pspp(work, "GET FILE='other.sav'.\nDISPLAY LABELS.\n")
        for name, label in labels.items():
            if not re.search(r"\|%s +\| +\d+\|%s" % (re.escape(name), re.escape(label)), shown):
                fail("%s: PSPP does not show %s labelled %r:\n%s" % (" ".join(options), name, label, shown))
        if options[0] == "--method" and ("|PF " in shown or "SF-36" in shown):
            fail("rand36: a standard SF-36 column:\n" + shown)
        compare_scores("other.sav", pspp_cells(work, "other.sav"), score_csv(scorer, people, work, options),
                       list(labels) + ["items_missing"])
    print("PSPP read back --sf12 and --method rand36: every added column labelled by its scoring, the scores as from CSV")


def windows_1251(scorer, work):
    """A .sav in Windows-1251: strings, missing values and value labels take more bytes in UTF-8."""
    items = " ".join("q%d" % i for i in range(1, 37))
    pspp(work, """SET LOCALE='windows-1251'.
DATA LIST LIST /id (F4.0) answer (A4) %s (F2.0).
BEGIN DATA.
1 'ab' %s
2 'Да' %s
END DATA.
MISSING VALUES answer ('Нет').
VALUE LABELS answer 'Да' 'Согласен'.
SAVE OUTFILE='cp.sav'.
""" % (items, " ".join("1" * 1 for _ in range(36)), " ".join("1" for _ in range(36))))
    done = subprocess.run([*scorer, "-o", os.path.join(work, "cp-out.sav"), os.path.join(work, "cp.sav")],
                          capture_output=True, text=True)
    if done.returncode != 0:
        fail("cp.sav: status %d\n%s" % (done.returncode, done.stderr))
    dictionary = pspp(work, "GET FILE='cp-out.sav'.\nDISPLAY DICTIONARY.\nLIST answer.\n")
    for shown in ('"Нет', "Согласен", "Да"):
        if shown not in dictionary:
            fail("cp-out.sav: PSPP does not show %r:\n%s" % (shown, dictionary))
    print("a Windows-1251 .sav: its missing value and value label whole in UTF-8")


def damaged(scorer, work):
    """Truncated at each part of the file, a header field broken, more cases said than held."""
    with open(os.path.join(work, "in.sav"), "rb") as f:
        whole = f.read()
    dictionary_end = whole.find(struct.pack("<ii", 999, 0)) + 8
    cases = struct.unpack_from("<i", whole, 80)[0]
    variants = {"header only": whole[:176], "inside the file header": whole[:60],
                "inside the dictionary": whole[:(176 + dictionary_end) // 2],
                "at the dictionary's end": whole[:dictionary_end],
                "inside the cases": whole[:(dictionary_end + len(whole)) // 2], "one byte short": whole[:-1],
                "layout code broken": whole[:64] + b"\xff\xff\xff\x7f" + whole[68:],
                "more cases said than held": whole[:80] + struct.pack("<i", cases + 3) + whole[84:]}
    with open(os.path.join(work, "in.dta"), "rb") as f:
        stata = f.read()
    variants["Stata, inside the cases"] = stata[:len(stata) * 2 // 3]
    variants["Stata, header only"] = stata[:200]
    for name, data in variants.items():
        path = os.path.join(work, "damaged")
        with open(path, "wb") as f:
            f.write(data)
        out = os.path.join(work, "damaged.out")
        done = subprocess.run([*scorer, "-o", out, path], capture_output=True, text=True)
        if done.returncode != 2 or os.path.exists(out) or "cannot be read" not in done.stderr:
            fail("%s: status %d, output %s, said %r" % (name, done.returncode, os.path.exists(out), done.stderr))
    # A case count left unknown (-1), as some programs write it, is no damage: the cases are counted.
    with open(os.path.join(work, "unknown.sav"), "wb") as f:
        f.write(whole[:80] + struct.pack("<i", -1) + whole[84:])
    done = subprocess.run([*scorer, "--format", "csv", os.path.join(work, "unknown.sav")], capture_output=True, text=True)
    if done.returncode != 1 or len(done.stdout.splitlines()) != cases + 1:
        fail("a case count of -1: status %d, %d lines\n%s" % (done.returncode, len(done.stdout.splitlines()),
                                                              done.stderr))
    print("%d damaged files: status 2, no output file, ReadStat's account; an unknown case count counted"
          % len(variants))


def main(scorer, work):
    people = respondents()
    by_csv = score_csv(scorer, people, work)
    check_spss(scorer, work, people, by_csv)
    check_stata(scorer, work, people, by_csv)
    scored_again(scorer, work)
    other_scorings(scorer, work, people)
    windows_1251(scorer, work)
    damaged(scorer, work)


with tempfile.TemporaryDirectory() as folder:
    main(sys.argv[1:], folder)

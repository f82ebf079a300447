"""sf36-score --id, --visit and --changes checked from outside: generated
studies of a few hundred respondents with 1 to 4 interviews each, in
shuffled rows, with missing and invalid cells, rows without an id, ids with
blanks around them and a respondent interviewed twice at one visit, ordered
by dates in both spellings, by numbers, by labels with --visit-order, by an
SPSS date variable (made by PSPP) and by a record file's started column.
Every cell of --changes is worked out again here: the scales from the
scoring rules in exact fractions, the pairing, the days, the thresholds
(half the SD of every respondent's baseline, Cronbach's alpha at baseline
with numpy) and the reliable change index. PCS and MCS, whose weights are
tested elsewhere, are the program's own at 10 decimals, subtracted here.
Usage: visits_test.py SF36_SCORE"""
import csv
import datetime
import io
import math
import os
import random
import re
import subprocess
import sys
import tempfile
from decimal import Decimal
from fractions import Fraction

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from report_test import ITEMS, LAST, SCALES, alpha, fail, recoded  # noqa: E402

RANGE = {"PF": (10, 30), "RP": (4, 8), "BP": (2, 12), "GH": (5, 25), "VT": (4, 24), "SF": (2, 10), "RE": (3, 6),
         "MH": (5, 30)}
# Item 22 answered and item 21 not: the standard scoring's own recode.
PAIN_ALONE = [None, Fraction(6), Fraction("4.75"), Fraction("3.5"), Fraction("2.25"), Fraction(1)]
SUMMARIES = ["PCS", "MCS"]


def code_of(text):
    text = text.strip()
    return int(text) if text.isdigit() else None


def item_value(item, answers):
    """An answered item as it enters its scale, exactly; None where missing or invalid."""
    code = answers[item]
    if code is None:
        return None
    if item == 22 and answers[21] is None:
        return PAIN_ALONE[code]
    return Fraction(str(recoded(item, code, answers)))


def scale_scores(cells):
    """The eight scales from an interview's 36 cells, in fractions: a missing
    item takes the mean of the answered ones where half or more are answered."""
    answers = {}
    for item in range(1, 37):
        code = code_of(cells[item - 1])
        answers[item] = code if code is not None and 1 <= code <= LAST[item - 1] else None
    scores = {}
    for name in SCALES:
        values = [item_value(i, answers) for i in ITEMS[name]]
        answered = [v for v in values if v is not None]
        if 2 * len(answered) < len(values):
            scores[name] = None
            continue
        raw = sum(answered) * len(values) / len(answered)
        low, high = RANGE[name]
        scores[name] = (raw - low) / (high - low) * 100
    return scores, answers


def printed(value, decimals, mark):
    """Rounded half away from zero, every decimal written."""
    magnitude = abs(value) * 10 ** decimals
    whole = math.floor(magnitude + Fraction(1, 2))
    text = str(whole // 10 ** decimals)
    if decimals:
        text += mark + str(whole % 10 ** decimals).zfill(decimals)
    return ("-" if value < 0 and whole else "") + text


def make_answers(rng, person, visit):
    """36 cells that lean together within a person, drifting with the visit."""
    cells = []
    for item in range(1, 37):
        r = rng.random()
        if r < 0.04:
            cells.append(rng.choice(["", "NA", "."]))
        elif r < 0.05:
            cells.append(rng.choice(["9", "x", "2.5", "0"]))
        else:
            level = ((person % 5) + visit) / 6
            cells.append(str(min(LAST[item - 1], max(1, round(rng.gauss(level * LAST[item - 1], 1.2))))))
    return cells


DATE_SPELLINGS = ["%Y-%m-%d", "%Y-%m-%dT%H:%M", "%d.%m.%Y", "%d.%m.%Y %H:%M", "%Y-%m-%d %H:%M:%S+03:00",
                  "%d.%m.%Y %H:%M:%S", "%Y-%m-%dT%H:%M:%SZ"]


def make_visits(rng, kind, count):
    """A respondent's visits: (text, key, date) each, in order."""
    if kind == "dates":
        start = datetime.datetime(2023, 1, 1) + datetime.timedelta(days=rng.randrange(300), hours=rng.randrange(9, 15))
        out = []
        for k in range(count):
            when = start + datetime.timedelta(days=k * rng.randrange(40, 120), minutes=rng.randrange(60))
            out.append((when.strftime(rng.choice(DATE_SPELLINGS)), when, when.date()))
        return [(text, when, date) for text, when, date in out]
    if kind == "numbers":
        months = sorted(rng.sample([0, 3, 6, 12, 24], count))
        return [(rng.choice(["6", "6,0"]) if m == 6 else str(m), m, None) for m in months]
    labels = ["исходно", "выписка", "3 мес", "12 мес"]
    chosen = sorted(rng.sample(range(4), count))
    return [(labels[k], k, None) for k in chosen]


def make_study(seed, kind, people):
    """Rows of (id as written, visit text, 36 cells), shuffled, and what each row is."""
    rng = random.Random(seed)
    rows = []
    for person in range(people):
        visits = make_visits(rng, kind, rng.randint(1, 4))
        written = (" %d " if person % 7 == 0 else "%d") % (1000 + person)
        for k, (text, key, date) in enumerate(visits):
            rows.append({"id": written, "visit": text, "cells": make_answers(rng, person, k), "key": key,
                         "date": date})
    rng.shuffle(rows)
    # One respondent twice at one visit: the later row is the one taken.
    twice = next(r for r in rows if r["id"].strip() == "1003")
    rows.append(dict(twice, cells=make_answers(rng, 3, 9)))
    for n in range(5):
        rows.insert(17 * n + 3, {"id": ["", "  "][n % 2], "visit": rows[0]["visit"], "cells": make_answers(rng, n, 0),
                                 "key": rows[0]["key"], "date": rows[0]["date"]})
    return rows


def write_csv(path, rows, delimiter, prefix_columns=("id", "visit")):
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, delimiter=delimiter, lineterminator="\n")
        w.writerow(list(prefix_columns) + ["Q%d" % i for i in range(1, 37)])
        for r in rows:
            w.writerow([r["id"], r["visit"]] + r["cells"])


def run(scorer, *arguments):
    done = subprocess.run([scorer, *arguments], capture_output=True)
    if done.returncode not in (0, 1):
        fail("%s: status %d\n%s" % (" ".join(arguments), done.returncode, done.stderr.decode()))
    return done


def summaries_by_row(scorer, path, options, summaries, mark):
    """The program's PCS and MCS of each row, at 10 decimals, as exact decimals."""
    out = run(scorer, "--decimals", "10", "--format", "csv", *options, path) if path.endswith(".sav") else \
        run(scorer, "--decimals", "10", *options, path)
    text = out.stdout.decode("utf-8-sig")
    head = text.split("\n", 1)[0]
    delimiter = max(";,\t", key=head.count)
    rows = list(csv.DictReader(io.StringIO(text), delimiter=delimiter))
    return [{s: (Fraction(Decimal(r[s].strip().replace(mark, "."))) if r[s].strip() else None) for s in summaries}
            for r in rows]


def expected_changes(rows, summaries, measures, decimals, mark, mcid, reliability, days_given):
    """The rows of --changes, worked out again: (id, visits, days, per measure five cells) and the near-ties."""
    people, order = {}, []
    for n, r in enumerate(rows):
        person = r["id"].strip()
        if not person:
            continue
        scores, answers = scale_scores(r["cells"])
        scores.update(summaries[n])
        if person not in people:
            people[person] = []
            order.append(person)
        people[person].append({"n": n, "row": r, "scores": scores, "answers": answers})
    ordered = {}
    for person in order:
        visits = sorted(people[person], key=lambda v: (v["row"]["key"], v["n"]))
        kept = [v for k, v in enumerate(visits) if k + 1 == len(visits) or visits[k + 1]["row"]["key"] != v["row"]["key"]]
        ordered[person] = kept
    baselines = [ordered[p][0] for p in order]
    thresholds = {}
    for m in measures:
        values = [float(b["scores"][m]) for b in baselines if b["scores"][m] is not None]
        sd = float(np.std(values, ddof=1))
        r = reliability.get(m)
        if r is None and m in SCALES:
            whole = [[recoded(i, b["answers"][i], b["answers"]) for i in ITEMS[m]] for b in baselines
                     if all(b["answers"][i] is not None for i in ITEMS[m])]
            a = alpha(whole)
            r = a if 0 < a < 1 else None
        thresholds[m] = {"mcid": mcid.get(m, mcid.get("*", sd / 2)), "rci": math.sqrt(2) * sd * math.sqrt(1 - r)
                         if r is not None else None}
    out = []
    for person in order:
        visits = ordered[person]
        for follow in visits[1:]:
            base = visits[0]
            days = str((follow["row"]["date"] - base["row"]["date"]).days) if days_given else ""
            cells, ties = [person, base["row"]["visit"].strip(), follow["row"]["visit"].strip(), days], set()
            for m in measures:
                b, f = base["scores"][m], follow["scores"][m]
                cells += [printed(b, decimals, mark) if b is not None else "",
                          printed(f, decimals, mark) if f is not None else ""]
                if b is None or f is None:
                    cells += ["", "", ""]
                    continue
                change = f - b
                t = thresholds[m]
                c = float(change)
                by_mcid = 1 if c >= t["mcid"] else -1 if c <= -t["mcid"] else 0
                if abs(abs(c) - t["mcid"]) < 1e-9:
                    ties.add(len(cells) + 1)
                reliable = ""
                if t["rci"] is not None:
                    index = c / t["rci"]
                    reliable = str(1 if index >= 1.96 else -1 if index <= -1.96 else 0)
                    if abs(abs(index) - 1.96) < 1e-9:
                        ties.add(len(cells) + 2)
                cells += [printed(change, decimals, mark), str(by_mcid), reliable]
            out.append((cells, ties))
    return out


def check_changes(where, path, expected, delimiter, measures):
    with open(path, encoding="utf-8-sig", newline="") as f:
        got = list(csv.reader(f, delimiter=delimiter))
    header = ["id", "baseline_visit", "followup_visit", "days"] + [
        m + s for m in measures for s in ("_baseline", "_followup", "_change", "_mcid", "_reliable")]
    if got[0] != header:
        fail("%s: header %r" % (where, got[0]))
    if len(got) - 1 != len(expected):
        fail("%s: %d rows, worked out %d" % (where, len(got) - 1, len(expected)))
    for k, (row, (cells, ties)) in enumerate(zip(got[1:], expected)):
        for c, (shown, worked) in enumerate(zip(row, cells)):
            if shown != worked and c not in ties:
                fail("%s: row %d, %s: %r, worked out %r\n%r\n%r" % (where, k + 2, header[c], shown, worked, row, cells))
    # The study is one where every judgement is made: the check above compares something.
    for suffix in ("_mcid", "_reliable"):
        seen = {row[c] for row in got[1:] for c, name in enumerate(header) if name.endswith(suffix)}
        if not {"1", "0", "-1"} <= seen:
            fail("%s: %s takes only %r" % (where, suffix, seen))
    print("%s: %d rows, every cell as worked out" % (where, len(expected)))


def check_csv(scorer, work, kind, delimiter, options, mcid, reliability, decimals=2, measures=SCALES + SUMMARIES):
    rows = make_study({"dates": 1, "numbers": 2, "labels": 3}[kind], kind, 300)
    path = os.path.join(work, kind + ".csv")
    write_csv(path, rows, delimiter)
    changes = os.path.join(work, kind + "-changes.csv")
    run(scorer, "-o", os.devnull, "--id", "ID", "--visit", "visit", "--changes", changes, *options, path)
    mark = "," if delimiter == ";" else "."
    extra = [o for o in options if o == "--sf12"]
    summaries = summaries_by_row(scorer, path, extra, [m for m in measures if m not in SCALES], mark)
    expected = expected_changes(rows, summaries, measures, decimals, mark, mcid, reliability, kind == "dates")
    check_changes(kind, changes, expected, delimiter, measures)


def check_refusals(scorer, work):
    """Labels without their order, and labels mixed with dates, stop the run before anything is written."""
    rows = make_study(5, "labels", 50)
    rows[0]["visit"] = "2024-01-01"
    path = os.path.join(work, "mixed.csv")
    write_csv(path, rows, ",")
    scored, changes = os.path.join(work, "mixed-out.csv"), os.path.join(work, "mixed-changes.csv")
    done = subprocess.run([scorer, "-o", scored, "--id", "id", "--visit", "visit", "--changes", changes, path],
                          capture_output=True)
    message = done.stderr.decode()
    if done.returncode != 2 or "--visit-order" not in message or '"2024-01-01"' not in message or '"3 мес"' not in message:
        fail("labels without --visit-order: status %d, %r" % (done.returncode, message))
    if os.path.exists(scored) or os.path.exists(changes):
        fail("labels without --visit-order: a file was written")
    print("labels without --visit-order, dates among them: refused, nothing written")


def check_spss(scorer, work):
    """An SPSS file whose visit variable is a date (DATE11), made by PSPP."""
    rows = [r for r in make_study(7, "dates", 200) if r["id"].strip()]
    for r in rows:
        r["id"] = r["id"].strip()
    lines = []
    for r in rows:
        cells = [c if code_of(c) is not None else "" for c in r["cells"]]
        r["cells"] = cells
        lines.append(";".join([r["id"], r["date"].strftime("%d.%m.%Y")] + [c or " " for c in cells]))
        r["visit"] = r["date"].isoformat()
        r["key"] = r["date"]
    items = " ".join("q%d (F3.0)" % i for i in range(1, 37))
    syntax = os.path.join(work, "make.sps")
    with open(syntax, "w", encoding="utf-8") as f:
        f.write('DATA LIST LIST (";") /id (F6.0) visit (EDATE10) %s.\nBEGIN DATA.\n%s\nEND DATA.\n'
                "FORMATS id (F8.2) visit (DATE11).\nSAVE OUTFILE='study.sav'.\n" % (items, "\n".join(lines)))
    made = subprocess.run(["pspp", syntax], cwd=work, capture_output=True, text=True)
    if made.returncode != 0:
        fail("pspp: " + made.stdout + made.stderr)
    path = os.path.join(work, "study.sav")
    run(scorer, "-o", os.path.join(work, "scored.sav"), "--id", "id", "--visit", "visit", "--changes",
        os.path.join(work, "changes.sav"), path)
    translate = os.path.join(work, "translate.sps")
    with open(translate, "w", encoding="utf-8") as f:
        f.write("GET FILE='changes.sav'.\nDISPLAY DICTIONARY.\nSAVE TRANSLATE /OUTFILE='changes.csv' /TYPE=CSV "
                "/REPLACE /FIELDNAMES /TEXTOPTIONS FORMAT=VARIABLE.\n")
    shown = subprocess.run(["pspp", "-O", "format=txt", "-O", "width=200", translate], cwd=work, capture_output=True,
                           text=True)
    if shown.returncode != 0:
        fail("pspp: " + shown.stdout + shown.stderr)
    for label in ("SF-36 PF (standard scoring) at baseline", "SF-36 PCS (1990 US norms) change",
                  "SF-36 MH (standard scoring) by the reliable change index", "improved", "worsened",
                  "Days from the baseline to the follow-up"):
        if label not in shown.stdout:
            fail("changes.sav: no %r in its dictionary\n%s" % (label, shown.stdout))
    with open(os.path.join(work, "changes.csv"), encoding="utf-8", newline="") as f:
        # PSPP writes no 0 before the point: ".00", "-.50".
        cells = [[re.sub(r"^(-?)\.", r"\g<1>0.", c.strip()) for c in row] for row in csv.reader(f)]
    with open(os.path.join(work, "changes.csv"), "w", encoding="utf-8", newline="") as f:
        csv.writer(f, lineterminator="\n").writerows(cells)
    summaries = summaries_by_row(scorer, path, [], SUMMARIES, ".")
    expected = expected_changes(rows, summaries, SCALES + SUMMARIES, 2, ".", {}, {}, True)
    check_changes("SPSS date variable, changes.sav read by PSPP", os.path.join(work, "changes.csv"), expected, ",",
                  SCALES + SUMMARIES)


def check_record(scorer, work):
    """A record file as the window writes it: --id code orders by started."""
    rng = random.Random(11)
    rows = []
    for person in range(120):
        start = datetime.datetime(2026, 3, 1, 9) + datetime.timedelta(days=rng.randrange(60))
        for k in range(rng.randint(1, 3)):
            when = start + datetime.timedelta(days=30 * k, minutes=rng.randrange(120))
            cells = [c if code_of(c) is not None and 1 <= code_of(c) <= LAST[i] else "" for i, c in
                     enumerate(make_answers(rng, person, k))]
            rows.append({"id": "П-%03d" % person, "visit": when.strftime("%Y-%m-%dT%H:%M:%S+03:00"), "cells": cells,
                         "key": when, "date": when.date()})
    rng.shuffle(rows)
    names = ["code", "started", "finished"] + ["Q%d" % i for i in range(1, 37)] + SCALES + SUMMARIES + [
        "items_missing", "problems", "complete"]
    path = os.path.join(work, "record.csv")
    with open(path, "w", encoding="utf-8-sig", newline="") as f:
        w = csv.writer(f, delimiter=";", lineterminator="\r\n")
        w.writerow(names)
        for r in rows:
            w.writerow([r["id"], r["visit"], r["visit"]] + r["cells"] + [""] * 12 + ["1"])
    changes = os.path.join(work, "record-changes.csv")
    run(scorer, "-o", os.devnull, "--id", "code", "--changes", changes, path)
    summaries = summaries_by_row(scorer, path, [], SUMMARIES, ",")
    expected = expected_changes(rows, summaries, SCALES + SUMMARIES, 2, ",", {}, {}, True)
    check_changes("record file", changes, expected, ";", SCALES + SUMMARIES)


def main(scorer):
    with tempfile.TemporaryDirectory() as work:
        check_csv(scorer, work, "dates", ";", [], {}, {})
        check_csv(scorer, work, "numbers", ",", ["--decimals", "1", "--mcid", "5", "--reliability", "PCS=0.9,mcs=0.85"],
                  {"*": 5}, {"PCS": 0.9, "MCS": 0.85}, decimals=1)
        check_csv(scorer, work, "labels", "\t",
                  ["--visit-order", "исходно,выписка,3 мес,12 мес", "--sf12", "--mcid", "PF=10,PCS12=3"],
                  {"PF": 10, "PCS12": 3}, {}, measures=SCALES + SUMMARIES + ["PCS12", "MCS12"])
        check_refusals(scorer, work)
        check_spss(scorer, work)
        check_record(scorer, work)


if __name__ == "__main__":
    main(sys.argv[1])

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
The report's follow-up section (every figure, by numpy and scipy: paired
t-test, t quantiles) and --patient's sheet (every figure, and its pages
as Chromium prints them on A4) are worked out again the same way.
Usage: visits_test.py [--windows] SF36_SCORE_COMMAND..."""
import csv
import html.parser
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
from scipy import stats

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from report_test import ITEMS, LAST, SCALES, alpha, check, chromium, fail, read_report, recoded  # noqa: E402

# Where -o sends scores not looked at: Windows' null device for sf36-score.exe.
DISCARD = [os.devnull]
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
    done = subprocess.run([*scorer, *arguments], capture_output=True)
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


def ordered_visits(rows, summaries):
    """Each respondent's kept interviews in visit order (the later of two at one visit), respondents by first row."""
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
    return order, ordered


def work_out_thresholds(baselines, measures, mcid, reliability):
    """Per measure: the minimal important change, r and the reliable change index's denominator."""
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
                         if r is not None else None, "r": r}
    return thresholds


def expected_changes(rows, summaries, measures, decimals, mark, mcid, reliability, days_given):
    """The rows of --changes, worked out again: (id, visits, days, per measure five cells) and the near-ties."""
    order, ordered = ordered_visits(rows, summaries)
    thresholds = work_out_thresholds([ordered[p][0] for p in order], measures, mcid, reliability)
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

FOLLOW_UP_STATS = ["pairs", "baseline-mean", "baseline-sd", "followup-mean", "followup-sd", "mean-change", "ci-low",
                   "ci-high", "change-sd", "p", "effect-size", "srm"] + [
    by + "-" + s for by in ("mcid", "rci") for s in ("improved", "within", "worsened")]


def follow_up_key(kind, k, visit):
    """A follow-up's group: its rank where the visits are dates, else its visit's value."""
    return k + 1 if kind == "dates" else visit["row"]["key"]


def paired_figures(pairs, threshold):
    """One measure's figures over its pairs (baseline, follow-up), and how many judgements are near-ties."""
    b = np.array([float(x) for x, _ in pairs])
    u = np.array([float(y) for _, y in pairs])
    c = np.array([float(y - x) for x, y in pairs])
    n = len(c)
    f = {"pairs": n, "ties": 0}
    if n == 0:
        return f
    f.update({"baseline-mean": b.mean(), "followup-mean": u.mean(), "mean-change": c.mean()})
    if n > 1:
        sd_c = c.std(ddof=1)
        half = stats.t.ppf(0.975, n - 1) * sd_c / math.sqrt(n)
        f.update({"baseline-sd": b.std(ddof=1), "followup-sd": u.std(ddof=1), "change-sd": sd_c,
                  "ci-low": c.mean() - half, "ci-high": c.mean() + half})
        if sd_c > 0:
            f["p"] = stats.ttest_rel(u, b).pvalue
            f["srm"] = c.mean() / sd_c
        if b.std(ddof=1) > 0:
            f["effect-size"] = c.mean() / b.std(ddof=1)
    by_mcid = [1 if x >= threshold["mcid"] else -1 if x <= -threshold["mcid"] else 0 for x in c]
    f["ties"] = sum(abs(abs(x) - threshold["mcid"]) < 1e-9 for x in c)
    for sign, name in ((1, "improved"), (0, "within"), (-1, "worsened")):
        f["mcid-" + name] = 100 * by_mcid.count(sign) / n
    if threshold["rci"] is not None:
        by_rci = [1 if x / threshold["rci"] >= 1.96 else -1 if x / threshold["rci"] <= -1.96 else 0 for x in c]
        f["ties"] += sum(abs(abs(x / threshold["rci"]) - 1.96) < 1e-9 for x in c)
        for sign, name in ((1, "improved"), (0, "within"), (-1, "worsened")):
            f["rci-" + name] = 100 * by_rci.count(sign) / n
    return f


def check_follow_up(where, path, rows, summaries, measures, mcid, reliability, kind, t_scores, by=None):
    """Every figure of the report's follow-up section against numpy and scipy: the counts, the thresholds, each
    follow-up's paired figures of each measure (with `by`, the column of each row's group, per group of the baseline
    row too), and the profile per visit of the paired respondents."""
    done = subprocess.run(["tidy", "-errors", "-quiet", path], capture_output=True, text=True)
    if done.returncode != 0:
        fail("tidy on %s's report:\n%s" % (where, done.stdout + done.stderr))
    report = read_report(path)
    with open(path, encoding="utf-8") as f:
        ordering = re.search(r'id="follow-up-ordering" data-ordering="(\d)"', f.read())
    if not ordering or ordering.group(1) != {"dates": "1", "numbers": "2", "labels": "3"}[kind]:
        fail("%s: the report's ordering %r, not by %s" % (where, ordering and ordering.group(1), kind))
    order, ordered = ordered_visits(rows, summaries)
    thresholds = work_out_thresholds([ordered[p][0] for p in order], measures, mcid, reliability)
    counts = {attrs["data-count"]: cells[1] for cells, attrs in report.tables["follow-up-counts"]}
    most = max(len(v) for v in ordered.values())
    expected = {"respondents": len(order), "without-id": sum(1 for r in rows if not r["id"].strip())}
    for k in range(1, most + 1):
        expected["interviews-%d" % k] = sum(1 for p in order if len(ordered[p]) == k)
    kept = sum(len(v) for v in ordered.values())
    expected["same-visit"] = len(rows) - expected["without-id"] - kept
    for name, value in expected.items():
        if counts.get(name, "").split(" ")[0] != str(value):
            fail("%s: count %s %r, worked out %d" % (where, name, counts.get(name), value))
    for cells, attrs in report.tables["follow-up-thresholds"][1:]:
        t = thresholds[attrs["data-measure"]]
        check("%s: MIC of %s" % (where, attrs["data-measure"]), attrs["data-mcid"], t["mcid"], 6)
        check("%s: r of %s" % (where, attrs["data-measure"]), attrs["data-r"], t["r"], 6)
    keys = sorted({follow_up_key(kind, k, v) for p in order for k, v in enumerate(ordered[p]) if k > 0})
    compared = 0
    groups = [None]
    if by:
        groups += list(dict.fromkeys(r[by] for r in rows))
    tables = [(f, key, g, "follow-up-%d" % f + ("" if g is None else "-%d" % (g - 1)))
              for f, key in enumerate(keys) for g in ([None] + list(range(1, len(groups))))]
    for f, key, g, table_id in tables:
        table = report.tables[table_id]
        names = table[0][0][1:]
        if names != measures:
            fail("%s: follow-up %d's measures %r" % (where, f, names))
        shown = {attrs["data-stat"]: cells[1:] for cells, attrs in table[1:]}
        if set(shown) != set(FOLLOW_UP_STATS):
            fail("%s: follow-up %d's rows %r" % (where, f, sorted(shown)))
        people = [p for p in order if g is None or ordered[p][0]["row"][by] == groups[g]]
        for m, name in enumerate(measures):
            pairs = [(ordered[p][0]["scores"][name], v["scores"][name]) for p in people
                     for k, v in enumerate(ordered[p]) if k > 0 and follow_up_key(kind, k, v) == key
                     and ordered[p][0]["scores"][name] is not None and v["scores"][name] is not None]
            figures = paired_figures(pairs, thresholds[name])
            for stat, cells in shown.items():
                label = "%s: follow-up %r, group %r, %s, %s" % (where, key, g and groups[g], name, stat)
                value = figures.get(stat, float("nan"))
                if stat == "pairs":
                    if cells[m] != str(value):
                        fail("%s: %r, worked out %d" % (label, cells[m], value))
                elif stat == "p" and cells[m].startswith("<"):
                    if not value < 0.0015:
                        fail("%s: %r, worked out %g" % (label, cells[m], value))
                elif stat.startswith(("mcid-", "rci-")) and figures["ties"] and stat in figures:
                    got = float(cells[m].replace(",", "."))
                    if abs(got - value) > 100 * figures["ties"] / figures["pairs"] + 0.05:
                        fail("%s: %r, worked out %.3f" % (label, cells[m], value))
                else:
                    check(label, cells[m], value, 3 if stat == "p" else 2 if stat in ("effect-size", "srm") else 1)
                compared += 1
    # The profile per visit: the paired respondents' baselines, each follow-up's interviews.
    profile = {attrs["data-visit"]: cells[1:] for cells, attrs in report.tables["visit-profile-table"][1:]}
    paired = [p for p in order if len(ordered[p]) > 1]
    lines = {"-1": [ordered[p][0] for p in paired]}
    for f, key in enumerate(keys):
        lines[str(f)] = [v for p in paired for k, v in enumerate(ordered[p]) if k > 0 and follow_up_key(kind, k, v) == key]
    scales = [m for m in measures if m in SCALES or m.startswith("RAND_")]
    for visit, interviews in lines.items():
        for m, name in enumerate(scales):
            values = [t_scores[v["n"]][name + "_T"] if t_scores else v["scores"][name] for v in interviews]
            values = [float(x) for x in values if x is not None]
            check("%s: profile at %s, %s" % (where, visit, name), profile[visit][m], np.mean(values))
            compared += 1
    if by is None:
        # The per-scale tables: each respondent's baseline once, and the mean of those.
        table = report.tables["scales-0"]
        shown = {attrs["data-stat"]: cells[1:] for cells, attrs in table[1:]}
        for m, name in enumerate(table[0][0][1:]):
            values = [float(ordered[p][0]["scores"][name]) for p in order if ordered[p][0]["scores"][name] is not None]
            if shown["n"][m] != str(len(values)):
                fail("%s: the scales' table counts %s of %s, baselines %d" % (where, shown["n"][m], name, len(values)))
            check("%s: baselines' mean of %s" % (where, name), shown["mean"][m], np.mean(values))
            compared += 2
    print("%s: report's follow-up section, %d figures as worked out" % (where, compared))


def check_csv(scorer, work, kind, delimiter, options, mcid, reliability, decimals=2, measures=SCALES + SUMMARIES):
    rows = make_study({"dates": 1, "numbers": 2, "labels": 3}[kind], kind, 300)
    path = os.path.join(work, kind + ".csv")
    write_csv(path, rows, delimiter)
    changes = os.path.join(work, kind + "-changes.csv")
    report = os.path.join(work, kind + "-report.html")
    language = "ru" if delimiter == ";" else "en"
    run(scorer, "-o", DISCARD[0], "--id", "ID", "--visit", "visit", "--changes", changes, "--report", report,
        "--language", language, *options, path)
    mark = "," if delimiter == ";" else "."
    extra = [o for o in options if o == "--sf12"]
    summaries = summaries_by_row(scorer, path, extra, [m for m in measures if m not in SCALES], mark)
    expected = expected_changes(rows, summaries, measures, decimals, mark, mcid, reliability, kind == "dates")
    check_changes(kind, changes, expected, delimiter, measures)
    t_scores = summaries_by_row(scorer, path, ["--norm-based"], [s + "_T" for s in SCALES], mark)
    check_follow_up(kind, report, rows, summaries, measures, mcid, reliability, kind, t_scores)


def check_refusals(scorer, work):
    """Labels without their order, and labels mixed with dates, stop the run before anything is written."""
    rows = make_study(5, "labels", 50)
    rows[0]["visit"] = "2024-01-01"
    path = os.path.join(work, "mixed.csv")
    write_csv(path, rows, ",")
    scored, changes = os.path.join(work, "mixed-out.csv"), os.path.join(work, "mixed-changes.csv")
    done = subprocess.run([*scorer, "-o", scored, "--id", "id", "--visit", "visit", "--changes", changes, path],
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
    report = os.path.join(work, "spss-report.html")
    run(scorer, "-o", os.path.join(work, "scored.sav"), "--id", "id", "--visit", "visit", "--changes",
        os.path.join(work, "changes.sav"), "--report", report, "--language", "en", path)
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
    t_scores = summaries_by_row(scorer, path, ["--norm-based"], [s + "_T" for s in SCALES], ".")
    check_follow_up("SPSS date variable", report, rows, summaries, SCALES + SUMMARIES, {}, {}, "dates", t_scores)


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
    report = os.path.join(work, "record-report.html")
    run(scorer, "-o", DISCARD[0], "--id", "code", "--changes", changes, "--report", report, "--language", "ru", path)
    summaries = summaries_by_row(scorer, path, [], SUMMARIES, ",")
    expected = expected_changes(rows, summaries, SCALES + SUMMARIES, 2, ",", {}, {}, True)
    check_changes("record file", changes, expected, ";", SCALES + SUMMARIES)
    # The same answers in a plain file: a record file's own score columns take no T-scores beside them.
    plain = os.path.join(work, "record-answers.csv")
    write_csv(plain, rows, ";")
    t_scores = summaries_by_row(scorer, plain, ["--norm-based"], [s + "_T" for s in SCALES], ",")
    check_follow_up("record file", report, rows, summaries, SCALES + SUMMARIES, {}, {}, "dates", t_scores)


RAND = ["RAND_PF", "RAND_RP", "RAND_RE", "RAND_EF", "RAND_EWB", "RAND_SF", "RAND_PAIN", "RAND_GH"]


def check_rand_by(scorer, work):
    """Under RAND-36 (its scales the program's own at 10 decimals, as PCS and MCS are), grouped with --by by a site
    that a respondent's rows need not share: each pair in the group of its baseline row."""
    rng = random.Random(19)
    rows = make_study(23, "numbers", 250)
    for r in rows:
        r["site"] = rng.choice(["Клиника А", "Клиника Б", "Клиника В"])
    path = os.path.join(work, "rand.csv")
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["id", "visit", "site"] + ["Q%d" % i for i in range(1, 37)])
        for r in rows:
            w.writerow([r["id"], r["visit"], r["site"]] + r["cells"])
    reliability = {m: 0.8 + 0.01 * k for k, m in enumerate(RAND)}
    given = ",".join("%s=%s" % (m, r) for m, r in reliability.items())
    report = os.path.join(work, "rand-report.html")
    run(scorer, "-o", DISCARD[0], "--method", "rand36", "--id", "id", "--visit", "visit", "--by", "site",
        "--reliability", given, "--report", report, "--language", "en", path)
    summaries = summaries_by_row(scorer, path, ["--method", "rand36"], RAND, ".")
    check_follow_up("RAND-36 by site", report, rows, summaries, RAND, {}, reliability, "numbers", None, by="site")


class SheetCells(html.parser.HTMLParser):
    """The sheet's figures: by page, measure, visit and figure, each span's text and data-sign."""

    def __init__(self):
        super().__init__()
        self.cells, self.page, self.measure, self.visit, self.stat = {}, None, None, None, None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "section" and "page" in attrs.get("class", ""):
            self.page = attrs["id"]
        elif tag == "tr":
            self.measure = attrs.get("data-measure")
        elif tag == "td" and self.measure:
            self.visit = int(attrs["data-visit"])
        elif tag == "span" and "data-stat" in attrs and self.visit is not None:
            self.stat = attrs["data-stat"]
            self.cells[(self.page, self.measure, self.visit, self.stat)] = ["", attrs.get("data-sign")]

    def handle_endtag(self, tag):
        if tag == "span":
            self.stat = None
        elif tag == "td":
            self.visit = None

    def handle_data(self, data):
        if self.stat:
            self.cells[(self.page, self.measure, self.visit, self.stat)][0] += data


def judged(change, threshold):
    """The judgements by the MIC and by the RCI, "" where none; and whether either is a near-tie."""
    c = float(change)
    mcid = str(1 if c >= threshold["mcid"] else -1 if c <= -threshold["mcid"] else 0)
    tie = abs(abs(c) - threshold["mcid"]) < 1e-9
    rci = ""
    if threshold["rci"] is not None:
        index = c / threshold["rci"]
        rci = str(1 if index >= 1.96 else -1 if index <= -1.96 else 0)
        tie = tie or abs(abs(index) - 1.96) < 1e-9
    return mcid, rci, tie


def check_sheet(scorer, work, shots):
    """--patient: one respondent's sheet, every figure worked out again, printed by Chromium on A4 pages: one page
    for eight visits, two for ten (the baseline repeated); an id the file lacks refused, nothing written."""
    rng = random.Random(13)
    rows = make_study(17, "dates", 80)
    for person, count in (("П-8", 8), ("П-10", 10)):
        for k, (text, key, date) in enumerate(make_visits(rng, "dates", count)):
            rows.insert(rng.randrange(len(rows)), {"id": person, "visit": text, "cells": make_answers(rng, 3, k % 5),
                                                   "key": key, "date": date})
    path = os.path.join(work, "sheet.csv")
    write_csv(path, rows, ";")
    summaries = summaries_by_row(scorer, path, [], SUMMARIES, ",")
    t_scores = summaries_by_row(scorer, path, ["--norm-based"], [s + "_T" for s in SCALES], ",")
    order, ordered = ordered_visits(rows, summaries)
    measures = SCALES + SUMMARIES
    thresholds = work_out_thresholds([ordered[p][0] for p in order], measures, {}, {})
    for person, pages in (("П-8", 1), ("П-10", 2), ("1003", 1)):
        sheet = os.path.join(work, "sheet-%s.html" % person)
        run(scorer, "-o", DISCARD[0], "--id", "id", "--visit", "visit", "--report", sheet, "--patient", person,
            "--language", "ru", path)
        parser = SheetCells()
        with open(sheet, encoding="utf-8") as f:
            parser.feed(f.read())
        visits, compared = ordered[person], 0
        for page in range(pages):
            shown = [0] + list(range(1 + 7 * page, min(len(visits), 8 + 7 * page)))
            for k in shown:
                for m in measures:
                    def cell(stat):
                        return parser.cells.get(("sheet-page-%d" % page, m, k, stat), ["", None])
                    score = visits[k]["scores"][m]
                    check("sheet %s: %s at visit %d" % (person, m, k + 1), cell("score")[0], score and float(score))
                    if m in SCALES:
                        t = t_scores[visits[k]["n"]][m + "_T"]
                        check("sheet %s: %s T at visit %d" % (person, m, k + 1), cell("t")[0], t and float(t))
                    compared += 1
                    for which, since in (("baseline", 0), ("previous", k - 1)):
                        if k == 0 or (which == "previous" and k == 1):
                            continue
                        before = visits[since]["scores"][m]
                        if score is None or before is None:
                            if cell("change-" + which)[0]:
                                fail("sheet %s: %s change at visit %d where a score is missing" % (person, m, k + 1))
                            continue
                        change = score - before
                        check("sheet %s: %s change since %s at visit %d" % (person, m, which, k + 1),
                              cell("change-" + which)[0].replace("+", ""), float(change))
                        mcid, rci, tie = judged(change, thresholds[m])
                        signs = (cell("mcid-" + which)[1], cell("rci-" + which)[1] or "")
                        if not tie and signs != (mcid, rci):
                            fail("sheet %s: %s since %s at visit %d judged %r, worked out %r" % (
                                person, m, which, k + 1, signs, (mcid, rci)))
                        compared += 1
        done = subprocess.run(["tidy", "-errors", "-quiet", sheet], capture_output=True, text=True)
        if done.returncode != 0:
            fail("tidy on the sheet of %s:\n%s" % (person, done.stdout + done.stderr))
        pdf = os.path.join(work, "sheet-%s.pdf" % person)
        chromium(work, "--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + sheet)
        info = subprocess.run(["pdfinfo", "-f", "1", "-l", "99", pdf], capture_output=True, text=True).stdout
        sizes = re.findall(r"Page +\d+ size: +([\d.]+) x ([\d.]+) pts", info)
        if len(sizes) != pages or any(abs(float(w) - 595) > 1.5 or abs(float(h) - 842) > 1.5 for w, h in sizes):
            fail("sheet of %s (%d visits): pages %r, not %d A4" % (person, len(visits), sizes, pages))
        if person == "П-8":
            png = os.path.join(shots, "patient-sheet")
            subprocess.run(["pdftoppm", "-png", "-r", "80", "-singlefile", pdf, png], check=True)
        print("sheet of %s, %d visits: %d figures as worked out, %d A4 page(s)" % (person, len(visits), compared, pages))
    sheet = os.path.join(work, "nobody.html")
    done = subprocess.run([*scorer, "-o", DISCARD[0], "--id", "id", "--visit", "visit", "--report", sheet, "--patient",
                           "П-404", path], capture_output=True)
    if done.returncode != 2 or "П-404" not in done.stderr.decode() or os.path.exists(sheet):
        fail("--patient of an id the file lacks: status %d, %r" % (done.returncode, done.stderr.decode()))
    print("--patient of an id the file lacks: status 2, nothing written")


def main(scorer, windows):
    if windows:
        DISCARD[0] = "NUL"
    with tempfile.TemporaryDirectory() as work:
        check_csv(scorer, work, "dates", ";", [], {}, {})
        if windows:
            return check_sheet(scorer, work, work)
        check_csv(scorer, work, "numbers", ",", ["--decimals", "1", "--mcid", "5", "--reliability", "PCS=0.9,mcs=0.85"],
                  {"*": 5}, {"PCS": 0.9, "MCS": 0.85}, decimals=1)
        check_csv(scorer, work, "labels", "\t",
                  ["--visit-order", "исходно,выписка,3 мес,12 мес", "--sf12", "--mcid", "PF=10,PCS12=3"],
                  {"PF": 10, "PCS12": 3}, {}, measures=SCALES + SUMMARIES + ["PCS12", "MCS12"])
        check_refusals(scorer, work)
        check_spss(scorer, work)
        check_record(scorer, work)
        check_rand_by(scorer, work)
        check_sheet(scorer, work, os.environ.get("SF36_SHOTS", work))


if __name__ == "__main__":
    # --windows: sf36-score.exe under Wine, the dates study and the sheet alone; the command may be several words.
    main([a for a in sys.argv[1:] if a != "--windows"], "--windows" in sys.argv[1:])

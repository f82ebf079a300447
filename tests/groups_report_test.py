"""sf36-score --report with --by, --where and --describe, checked from
outside: a generated three-clinic study's side-by-side table, every figure
of it (n, mean (SD), median [Q1; Q3], floor and ceiling, the --describe
columns) worked out again with numpy, and both tests between the groups
against scipy (ttest_ind with equal_var=False, kruskal) and Welch's F* by
its formula in numpy, on the figures shown and on the page's exact ones;
the groups by pairs of values and their limit; --where's rows and the
output that keeps every row; the tests not given, and why; the columns the
header lacks, refused before anything is written.
Usage: groups_report_test.py SF36_SCORE"""
import csv
import html.parser
import io
import math
import os
import random
import re
import subprocess
import sys
import tempfile

import numpy as np
from scipy import stats

from report_test import LAST, SCALES, fail

CLINICS = ["ГКБ №15", "ГКБ №67", "ЦКБ"]
SUMMARIES = ["PCS", "MCS"]


def make_study(path, people, constant=()):
    """Clinics that differ, a clinic of one, empty clinics; sex, age (some with a decimal comma), smoking, visit.
    Items in `constant` are answered 1 by everyone."""
    rng = random.Random(20261218)
    rows = []
    for n in range(people):
        clinic = CLINICS[n % 3] if n % 31 else ""
        if n == 8:
            clinic = "Тест"
        lean = rng.random() * 0.6 + 0.25 * CLINICS.index(clinic) if clinic in CLINICS else rng.random()
        cells = []
        for item in range(1, 37):
            if item in constant:
                cells.append("1")
            elif rng.random() < 0.03:
                cells.append("")
            else:
                cells.append(str(min(LAST[item - 1], max(1, round(rng.gauss(lean * LAST[item - 1], 1.0))))))
        age = "" if n % 17 == 3 else (str(rng.randint(18, 90)) if n % 5 else "%d,5" % rng.randint(18, 90))
        smoker = "" if n % 19 == 4 else rng.choice(["да", "нет", "бросил"])
        rows.append([clinic, rng.choice(["м", "ж"]), age, smoker, str(1 + n % 2), str(n)] + cells)
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["Clinic", "Sex", "Age", "Smoker", "Visit", "id"] + ["Q%d" % i for i in range(1, 37)])
        w.writerows(rows)
    return rows


def run(scorer, *arguments):
    return subprocess.run([scorer, *arguments], capture_output=True)


def scored(scorer, study, *options):
    done = run(scorer, "--decimal-mark", ".", *options, study)
    if done.returncode not in (0, 1):
        fail("scoring %s: status %d\n%s" % (study, done.returncode, done.stderr.decode()))
    return list(csv.DictReader(io.StringIO(done.stdout.decode())))


class Compared(html.parser.HTMLParser):
    """The table id="compared": its header's groups, and per block (a measure or a described column) its rows,
    each cell as (attributes, text)."""

    def __init__(self):
        super().__init__()
        self.groups, self.blocks, self.inside, self.block, self.cell, self.row, self.head = [], {}, False, None, None, None, False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "table" and attrs.get("id") == "compared":
            self.inside = True
        if not self.inside:
            return
        if tag == "thead":
            self.head = True
        elif tag == "tbody":
            key = attrs.get("data-measure") or attrs.get("data-column")
            self.block = self.blocks.setdefault(key, []) if key else None
        elif tag == "tr":
            self.row = (attrs, [])
            if self.block is not None:
                self.block.append(self.row)
        elif tag in ("td", "th"):
            self.cell = (attrs, [])

    def handle_endtag(self, tag):
        if not self.inside:
            return
        if tag in ("td", "th") and self.cell is not None:
            attrs, text = self.cell[0], "".join(self.cell[1]).strip()
            if self.head and "data-group" in attrs:
                self.groups.append(text)
            self.row[1].append((attrs, text))
            self.cell = None
        elif tag == "thead":
            self.head = False
        elif tag == "table":
            self.inside = False

    def handle_data(self, data):
        if self.cell is not None:
            self.cell[1].append(data)


def read_compared(path):
    parser = Compared()
    with open(path, encoding="utf-8") as f:
        page = f.read()
    parser.feed(page)
    if not parser.blocks:
        fail("%s: no table of the groups side by side" % path)
    return parser, page


def close(where, shown, expected, places):
    if abs(float(shown.replace(",", ".")) - expected) > 0.5 * 10 ** -places + 1e-9:
        fail("%s: shown %s, worked out %.6f" % (where, shown, expected))


def near(where, exact, expected, tolerance=1e-7):
    if not math.isclose(float(exact), expected, rel_tol=tolerance, abs_tol=1e-300):
        fail("%s: %s on the page, worked out %.17g" % (where, exact, expected))


def check_summary(where, cells, values):
    """A block's rows n, mean (SD), median [Q1; Q3] (and floor / ceiling) for each column of values."""
    rows = {attrs["data-stat"]: [c for c in row if c[0].get("scope") != "rowgroup"] for attrs, row in cells}
    for k, v in enumerate(values):
        place = "%s, column %d" % (where, k)
        n_shown = rows["n"][k + 1][1]
        if int(n_shown) != len(v):
            fail("%s: n %s, counted %d" % (place, n_shown, len(v)))
        mean_sd, quartiles = rows["mean-sd"][k + 1][1], rows["median-quartiles"][k + 1][1]
        if len(v) == 0:
            if mean_sd != "—" or quartiles != "—":
                fail("%s: figures %r %r of no values" % (place, mean_sd, quartiles))
            continue
        m = re.fullmatch(r"(-?[\d.,]+) \((-?[\d.,]+|—)\)", mean_sd)
        if not m:
            fail("%s: mean (SD) shown as %r" % (place, mean_sd))
        close(place + " mean", m.group(1), np.mean(v), 1)
        if len(v) > 1:
            close(place + " SD", m.group(2), np.std(v, ddof=1), 1)
        elif m.group(2) != "—":
            fail("%s: an SD of one value" % place)
        q = re.fullmatch(r"(-?[\d.,]+) \[(-?[\d.,]+); (-?[\d.,]+)\]", quartiles)
        if not q:
            fail("%s: median [Q1; Q3] shown as %r" % (place, quartiles))
        for shown, p in zip(q.groups(), (50, 25, 75)):
            close("%s quantile %d" % (place, p), shown, np.percentile(v, p), 1)
        if "floor-ceiling" in rows:
            f = re.fullmatch(r"([\d.,]+) / ([\d.,]+)", rows["floor-ceiling"][k + 1][1])
            if not f:
                fail("%s: floor / ceiling shown as %r" % (place, rows["floor-ceiling"][k + 1][1]))
            close(place + " floor", f.group(1), 100 * np.mean(np.array(v) == 0), 1)
            close(place + " ceiling", f.group(2), 100 * np.mean(np.array(v) == 100), 1)


def welch(groups):
    """Welch's t (two groups) or F* (more), its degrees of freedom and p, worked out here."""
    n = np.array([len(g) for g in groups], dtype=float)
    means = np.array([np.mean(g) for g in groups])
    variances = np.array([np.var(g, ddof=1) for g in groups])
    if len(groups) == 2:
        t = stats.ttest_ind(groups[0], groups[1], equal_var=False)
        a, b = variances / n
        return t.statistic, (a + b) ** 2 / (a * a / (n[0] - 1) + b * b / (n[1] - 1)), None, t.pvalue
    k = len(groups)
    w = n / variances
    grand = np.sum(w * means) / np.sum(w)
    lam = np.sum((1 - w / np.sum(w)) ** 2 / (n - 1))
    f = (np.sum(w * (means - grand) ** 2) / (k - 1)) / (1 + 2 * (k - 2) * lam / (k * k - 1))
    df2 = (k * k - 1) / (3 * lam)
    return f, k - 1, df2, stats.f.sf(f, k - 1, df2)


def check_test(where, cell, expected, statistic_name, df_places):
    attrs, text = cell
    if expected is None:
        if "data-not-given" not in attrs:
            fail("%s: a test given where none can be: %r" % (where, text))
        return attrs["data-not-given"], text
    statistic, df1, df2, p = expected
    near(where + " statistic", attrs["data-statistic"], statistic)
    near(where + " df", attrs["data-df1"], df1)
    if df2 is not None:
        near(where + " df2", attrs["data-df2"], df2)
    near(where + " p", attrs["data-p"], p, 1e-6)
    lines = text.split(" · ")
    m = re.fullmatch(re.escape(statistic_name) + r" = (-?[\d.,]+)", lines[0])
    if not m:
        fail("%s: shown %r" % (where, text))
    close(where + " statistic shown", m.group(1), statistic, 2)
    dfs = lines[1].removeprefix("df = ").split("; ")
    close(where + " df shown", dfs[0], df1, df_places)
    if df2 is not None:
        close(where + " df2 shown", dfs[1], df2, 1)
    if p < 0.001:
        if lines[2] not in ("p < 0.001", "p < 0,001"):
            fail("%s: p %.3g shown as %r" % (where, p, lines[2]))
    else:
        close(where + " p shown", lines[2].removeprefix("p = "), p, 3)
    return None, text


def check_tests(where, block, groups, empty, names):
    """Both tests of a block: the groups each takes, what they give, the groups named as left out."""
    cells = [c for attrs, row in block for c in row]
    welch_cell = next(c for c in cells if c[0].get("data-test") == "welch")
    kw_cell = next(c for c in cells if c[0].get("data-test") == "kruskal-wallis")
    taken = [g for g in range(len(groups)) if not empty[g] and len(groups[g]) > 1 and np.std(groups[g]) > 0]
    expected = welch([groups[g] for g in taken]) if len(taken) > 1 else None
    check_test(where + " Welch", welch_cell, expected, ("t" if len(taken) == 2 else "F*"), 1 if len(taken) == 2 else 0)
    left = [g for g in range(len(groups)) if g not in taken]
    shown_left = welch_cell[0].get("data-left-out", "")
    if shown_left != ",".join(map(str, left)):
        fail("%s Welch: left out %r, expected %r" % (where, shown_left, left))
    for g in left:
        if names[g] not in welch_cell[1]:
            fail("%s Welch: group %r left out but not named: %r" % (where, names[g], welch_cell[1]))
    ranked = [g for g in range(len(groups)) if not empty[g] and len(groups[g]) > 0]
    pooled = np.concatenate([groups[g] for g in ranked]) if ranked else np.array([])
    tied = len(ranked) > 1 and np.all(pooled == pooled[0])
    if len(ranked) > 1 and not tied:
        h = stats.kruskal(*[groups[g] for g in ranked])
        expected = (h.statistic, len(ranked) - 1, None, h.pvalue)
    else:
        expected = None
    why, _ = check_test(where + " Kruskal-Wallis", kw_cell, expected, "H", 0)
    if why is not None and why != ("tied" if tied else "groups"):
        fail("%s Kruskal-Wallis: not given as %r" % (where, why))
    return welch_cell, kw_cell


def measure_values(rows, name):
    return np.array([float(r[name]) for r in rows if r[name] != ""])


def check_report(path, chosen_exact, chosen_printed, keys, describe):
    """The side-by-side table against the rows the report describes, grouped by `keys` (one per row)."""
    report, page = read_compared(path)
    order = []
    for key in keys:
        if key not in order:
            order.append(key)
    names = [" × ".join(part or "(empty)" for part in key) for key in order]
    if report.groups != names + ["All"]:
        fail("%s: columns %r, expected %r" % (path, report.groups, names + ["All"]))
    empty = ["" in key for key in order]
    smallest_p = 1
    for name in SCALES + SUMMARIES:
        rows = chosen_exact if name in SCALES else chosen_printed
        groups = [measure_values([r for r, k in zip(rows, keys) if k == key], name) for key in order]
        block = report.blocks.get(name) or fail("%s: no block for %s" % (path, name))
        check_summary(name, block, groups + [measure_values(rows, name)])
        welch_cell, _ = check_tests(name, block, groups, empty, names)
        if "data-p" in welch_cell[0]:
            smallest_p = min(smallest_p, float(welch_cell[0]["data-p"]))
    for given, column, numeric in describe:
        block = report.blocks.get(given) or fail("%s: no block for --describe %s" % (path, given))
        cells = [[r[column].strip() for r, k in zip(chosen_exact, keys) if k == key] for key in order]
        cells.append([r[column].strip() for r in chosen_exact])
        if numeric:
            check_summary(column, block, [np.array([float(c.replace(",", ".")) for c in g if c]) for g in cells])
            continue
        values = []
        for c in cells[-1]:
            if c and c not in values:
                values.append(c)
        label = lambda row: next(c[1] for c in row if c[0].get("scope") == "row")
        shown = [label(row) for attrs, row in block if attrs["data-stat"] == "value"]
        if shown != values:
            fail("%s: values %r, expected %r" % (column, shown, values))
        for attrs, row in block:
            if attrs["data-stat"] != "value":
                continue
            figures = [c for c in row if c[0].get("scope") not in ("row", "rowgroup")]
            value = label(row)
            for g, group in enumerate(cells):
                filled = [c for c in group if c]
                m = re.fullmatch(r"(\d+) \(([\d.,]+|—) %\)", figures[g][1])
                count = filled.count(value)
                if not m or int(m.group(1)) != count:
                    fail("%s %s group %d: %r, counted %d" % (column, value, g, figures[g][1], count))
                close("%s %s group %d %%" % (column, value, g), m.group(2), 100 * count / len(filled), 1)
    return page, smallest_p


def main(scorer):
    with tempfile.TemporaryDirectory() as work:
        study = os.path.join(work, "study.csv")
        rows = make_study(study, 1800)
        exact = scored(scorer, study, "--decimals", "10")
        printed = scored(scorer, study)
        report = os.path.join(work, "report.html")

        # Three clinics, the clinic of one and the empty ones, first visits only: --by and --where in any case.
        done = run(scorer, "-o", os.devnull, "--report", report, "--by", "clinic", "--where", "VISIT=1",
                   "--describe", "age,Smoker", "--language", "en", study)
        if done.returncode not in (0, 1):
            fail("--by --where --describe: status %d\n%s" % (done.returncode, done.stderr.decode()))
        chosen = [k for k, r in enumerate(exact) if r["Visit"] == "1"]
        keys = [(exact[k]["Clinic"],) for k in chosen]
        page, smallest = check_report(report, [exact[k] for k in chosen], [printed[k] for k in chosen], keys,
                                      [("age", "Age", True), ("Smoker", "Smoker", False)])
        tidy = subprocess.run(["tidy", "-errors", "-quiet", report], capture_output=True, text=True)
        if tidy.returncode != 0:
            fail("tidy on the grouped report:\n" + tidy.stdout + tidy.stderr)
        if smallest > 1e-20:
            fail("the clinics made to differ give Welch's p %.3g" % smallest)
        left_out = len(exact) - len(chosen)
        if "<th scope=\"row\">Respondents left out by --where</th><td>%d</td>" % left_out not in page:
            fail("the study table does not tell the %d respondents --where left out" % left_out)
        print("three clinics, the clinic of one and the empty ones: every figure and both tests as numpy and scipy "
              "give them (Welch's smallest p %.3g)" % smallest)

        # The same table from the study as an SPSS file, made by PSPP.
        with open(os.path.join(work, "make.sps"), "w", encoding="utf-8") as f:
            f.write("GET DATA /TYPE=TXT /FILE='study.csv' /ENCODING='UTF-8' /DELIMITERS=\",\" /QUALIFIER='\"' "
                    "/FIRSTCASE=2 /VARIABLES= Clinic A20 Sex A4 Age A8 Smoker A20 Visit F1.0 id F5.0 %s.\n"
                    "SAVE OUTFILE='study.sav'.\n" % " ".join("Q%d F1.0" % i for i in range(1, 37)))
        subprocess.run(["pspp", "make.sps"], cwd=work, check=True, capture_output=True)
        from_sav = os.path.join(work, "sav.html")
        run(scorer, "-o", os.devnull, "--report", from_sav, "--by", "clinic", "--where", "VISIT=1",
            "--describe", "age,Smoker", "--language", "en", os.path.join(work, "study.sav"))
        with open(from_sav, encoding="utf-8") as f:
            sav_table = re.search(r'<table id="compared".*?</table>', f.read(), re.S)
        if not sav_table or sav_table.group(0) != re.search(r'<table id="compared".*?</table>', page, re.S).group(0):
            fail("the SPSS file's table differs from the CSV file's")
        for made in ("make.sps", "study.sav", "sav.html"):
            os.remove(os.path.join(work, made))
        print("the same table from the study as an SPSS file")

        # The output keeps every row whatever --where chooses.
        plain = run(scorer, study).stdout
        chosen_run = run(scorer, "--report", report, "--where", "clinic=ЦКБ", study).stdout
        if plain != chosen_run or not plain:
            fail("--where changed the scored output")

        # Two clinics by --where with two values: Welch's t; by pairs of clinic and sex, in Russian.
        done = run(scorer, "-o", os.devnull, "--report", report, "--by", "Clinic", "--where", "clinic=ГКБ №15,ЦКБ",
                   "--language", "en", study)
        chosen = [k for k, r in enumerate(exact) if r["Clinic"] in ("ГКБ №15", "ЦКБ")]
        check_report(report, [exact[k] for k in chosen], [printed[k] for k in chosen],
                     [(exact[k]["Clinic"],) for k in chosen], [])
        done = run(scorer, "-o", os.devnull, "--report", report, "--by", "clinic", "--by", "SEX",
                   "--where", "visit=2", "--where", "Clinic=ГКБ №15,ГКБ №67,ЦКБ", "--language", "en", study)
        if done.returncode not in (0, 1):
            fail("--by twice: status %d\n%s" % (done.returncode, done.stderr.decode()))
        chosen = [k for k, r in enumerate(exact) if r["Visit"] == "2" and r["Clinic"] in CLINICS]
        check_report(report, [exact[k] for k in chosen], [printed[k] for k in chosen],
                     [(exact[k]["Clinic"], exact[k]["Sex"]) for k in chosen], [])
        print("two clinics by Welch's t, and six pairs of clinic and sex, as numpy and scipy give them")

        # Few respondents, so few degrees of freedom: groups of four, three and two; two of two; twelve of one.
        for by, ids in (("clinic", [0, 1, 2, 3, 4, 5, 6, 9, 10]), ("visit", [0, 1, 2, 4]), ("id", range(12))):
            chosen = [k for k, r in enumerate(exact) if int(r["id"]) in ids]
            run(scorer, "-o", os.devnull, "--report", report, "--by", by,
                "--where", "id=" + ",".join(map(str, ids)), "--language", "en", study)
            column = {"clinic": "Clinic", "visit": "Visit", "id": "id"}[by]
            check_report(report, [exact[k] for k in chosen], [printed[k] for k in chosen],
                         [(exact[k][column],) for k in chosen], [])
        print("groups of a few respondents and twelve of one: the tests' small degrees of freedom as scipy gives them")

        # Pairs count against the limit of 12: 3 clinics, the clinic of one and the empty by two sexes are 10; by
        # the visit as well, more.
        scores = os.path.join(work, "scores.csv")
        for options, refusal in (
                (["--by", "clinic", "--by", "id"], "columns \"clinic\" and \"id\" hold a 13th group"),
                (["--describe", "id"], "column \"id\" of --describe holds more than 12 values, not all numbers"),
                (["--by", "clinic", "--where", "ward=3"], "no column \"ward\" for --where: name a column of the header"),
                (["--by", "ward"], "no column \"ward\" for --by: name a column of the header"),
                (["--describe", "age,ward"], "no column \"ward\" for --describe: name a column of the header")):
            target = study
            if options == ["--describe", "id"]:
                # Ids with a letter: not numbers, and more than 12 of them.
                target = os.path.join(work, "lettered.csv")
                with open(study, encoding="utf-8") as f, open(target, "w", encoding="utf-8") as out:
                    for k, line in enumerate(f):
                        cells = line.split(",")
                        if k:
                            cells[5] = "p" + cells[5]
                        out.write(",".join(cells))
            refused = run(scorer, "-o", scores, "--report", report + ".new", *options, target)
            message = refused.stderr.decode()
            if refused.returncode != 2 or refusal not in message:
                fail("%r: status %d, %r" % (options, refused.returncode, message))
            if not set(os.listdir(work)) <= {"study.csv", "report.html", "lettered.csv"}:
                fail("%r: a file written though refused: %r" % (options, os.listdir(work)))
        for options, refusal in ((["--by", "a", "--by", "b", "--by", "c"], "--by is given twice at the most"),
                                 (["--where", "visit"], "--where takes COLUMN=VALUE[,VALUE...]"),
                                 (["--describe", "age,,sex"], "--describe takes COLUMN[,COLUMN...]"),
                                 (["--where", "visit=1"], "--where goes with --report FILE"),
                                 (["--describe", "age"], "--describe goes with --report FILE")):
            refused = run(scorer, *options, study)
            if refused.returncode != 2 or refusal not in refused.stderr.decode():
                fail("%r: status %d, %r" % (options, refused.returncode, refused.stderr.decode()))
        print("the limit counts pairs; a described column of too many values and the columns the header lacks are "
              "refused with nothing written")

        # Tests not given: one group; RP's items answered 1 by all, every RP score 0 and tied.
        done = run(scorer, "-o", os.devnull, "--report", report, "--by", "clinic", "--where", "clinic=ЦКБ",
                   "--language", "en", study)
        compared, _ = read_compared(report)
        for name in SCALES:
            for cell in (c for attrs, row in compared.blocks[name] for c in row):
                if cell[0].get("data-test") and (cell[0].get("data-not-given") != "groups" or
                                                 "not given: fewer than two groups to compare" not in cell[1]):
                    fail("%s of one group: %r" % (name, cell))
        tied = os.path.join(work, "tied.csv")
        make_study(tied, 600, constant=range(13, 17))
        tied_exact = scored(scorer, tied, "--decimals", "10")
        tied_printed = scored(scorer, tied)
        run(scorer, "-o", os.devnull, "--report", report, "--by", "clinic", "--language", "en", tied)
        check_report(report, tied_exact, tied_printed, [(r["Clinic"],) for r in tied_exact], [])
        compared, _ = read_compared(report)
        cells = {c[0].get("data-test"): c for attrs, row in compared.blocks["RP"] for c in row}
        if "every value is tied" not in cells["kruskal-wallis"][1] or "SD 0" not in cells["welch"][1]:
            fail("RP all tied: %r" % cells)
        print("a single group and a scale all tied: both tests not given, with the reason")


if __name__ == "__main__":
    main(sys.argv[1])

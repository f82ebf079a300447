"""sf36-score --report, checked from outside: every figure of a generated
study worked out again here (numpy, and scipy for Student's t) and found in
the report's tables, with and without --by; the page valid for tidy; and the
page as Chromium shows it: no sideways scrolling at 640 px, screenshots at
1280 and 640 px in both languages (report-*.png in the current folder), and
printed to PDF on A4 pages with no chart or table row cut across a page.
Usage: report_test.py SF36_SCORE"""
import csv
import html.parser
import io
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

import numpy as np
from scipy import stats

SCALES = ["PF", "RP", "BP", "GH", "VT", "SF", "RE", "MH"]
LAST = [5, 5] + [3] * 10 + [2] * 7 + [5, 6, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 5, 5, 5, 5, 5]
ITEMS = {"PF": range(3, 13), "RP": range(13, 17), "BP": [21, 22], "GH": [1, 33, 34, 35, 36],
         "VT": [23, 27, 29, 31], "SF": [20, 32], "RE": range(17, 20), "MH": [24, 25, 26, 28, 30]}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def recoded(item, code, answers):
    """An item's value as it enters its scale, by the standard scoring's rules."""
    if item == 1:
        return [5.0, 4.4, 3.4, 2.0, 1.0][code - 1]
    if item == 21:
        return [6.0, 5.4, 4.2, 3.1, 2.2, 1.0][code - 1]
    if item == 22:
        return (6 if answers[21] == 1 else 5) if code == 1 else 6 - code
    if item in (34, 36, 20):
        return 6 - code
    if item in (23, 27, 26, 30):
        return 7 - code
    return code


def make_study(path, people):
    """Respondents with missing and invalid cells, a group column, blank lines, a short line."""
    random.seed(20261217)
    rows, lines = [], {"invalid": [], "width": [], "blank": [], "nothing": []}
    header = ["site", "id"] + ["Q%d" % i for i in range(1, 37)]
    line = 1
    for n in range(people):
        line += 1
        if n % 500 == 250:
            rows.append("")
            lines["blank"].append(line)
            continue
        if n % 700 == 350:
            rows.append("A,%d,1,2" % n)
            lines["width"].append(line)
            continue
        cells = []
        skip_page = random.random() < 0.03  # a page of the form left out
        for item in range(1, 37):
            r = random.random()
            if (skip_page and 23 <= item <= 31) or r < 0.04:
                cells.append(random.choice(["", "NA", "."]))
            elif r < 0.05:
                cells.append(random.choice(["9", "x", "2.5", "0"]))
            else:
                # Answers that lean together within a scale, so that alpha means something.
                cells.append(str(min(LAST[item - 1], max(1, round(random.gauss((n % 5) / 4 * LAST[item - 1], 1.2))))))
        if n % 900 == 450:
            cells = [""] * 36
            lines["nothing"].append(line)
        site = ["Москва", "Казань", "", "Омск"][n % 4] if n % 13 else "Казань"
        rows.append(",".join([site, str(n)] + cells))
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(",".join(header) + "\n" + "\n".join(rows) + "\n")
    return line, lines


def score(scorer, path, *options):
    done = subprocess.run([scorer, *options, path], capture_output=True, text=True)
    if done.returncode not in (0, 1):
        fail("%s %s: status %d\n%s" % (path, " ".join(options), done.returncode, done.stderr))
    # The respondents alone, as respondents() reads them: not blank lines, not lines of the wrong width.
    return [r for r in csv.DictReader(io.StringIO(done.stdout))
            if "a blank line" not in r["problems"] and "where the header has" not in r["problems"]]


class Tables(html.parser.HTMLParser):
    """The report's tables by id: rows of (cell text, row attributes)."""

    def __init__(self):
        super().__init__()
        self.tables, self.captions, self.table, self.row, self.cell, self.caption = {}, {}, None, None, None, None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "table":
            self.table = attrs.get("id")
            self.tables[self.table] = []
        elif tag == "tr" and self.table:
            self.row = ([], attrs)
            # A grouped table's row that repeats its group's name on each printed page holds no figures.
            if attrs.get("class") != "title-row":
                self.tables[self.table].append(self.row)
        elif tag in ("td", "th") and self.row is not None:
            self.cell = []
        elif tag == "caption":
            self.caption = []

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.cell is not None:
            self.row[0].append("".join(self.cell).strip())
            self.cell = None
        elif tag == "caption" and self.caption is not None:
            self.captions[self.table] = "".join(self.caption)
            self.caption = None
        elif tag == "table":
            self.table = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell.append(data)
        if self.caption is not None:
            self.caption.append(data)


def read_report(path):
    parser = Tables()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return parser


def number(text):
    return None if text in ("—", "") else float(text.replace(",", "."))


def check(where, shown, expected, places=1):
    got = number(shown)
    if expected is None or (isinstance(expected, float) and math.isnan(expected)):
        if got is not None:
            fail("%s: %r where there is no figure" % (where, shown))
        return
    if got is None or abs(got - expected) > 0.5 * 10 ** -places + 1e-9:
        fail("%s: report %r, worked out %.6f" % (where, shown, expected))


def alpha(matrix):
    matrix = np.array(matrix, dtype=float)
    k = matrix.shape[1]
    return k / (k - 1) * (1 - matrix.var(axis=0, ddof=1).sum() / matrix.sum(axis=1).var(ddof=1))


def expected_figures(cells, exact, printed):
    """Every figure of one group, worked out again."""
    people = len(cells)
    figures = {}
    for name in SCALES + ["PCS", "MCS"]:
        source = exact if name in SCALES else printed
        values = np.array([float(r[name]) for r in source if r[name] != ""])
        n = len(values)
        f = {"n": n, "not-scorable": 100 * (people - n) / people}
        if n:
            f.update(mean=values.mean(), min=values.min(), max=values.max(), median=np.percentile(values, 50),
                     q1=np.percentile(values, 25), q3=np.percentile(values, 75), floor=100 * np.mean(values == 0),
                     ceiling=100 * np.mean(values == 100))
        if n > 1:
            sd = values.std(ddof=1)
            half = stats.t.ppf(0.975, n - 1) * sd / math.sqrt(n)
            f.update({"sd": sd, "ci-low": values.mean() - half, "ci-high": values.mean() + half})
        if name in SCALES:
            t = np.array([float(r[name + "_T"]) for r in exact if r[name + "_T"] != ""])
            f["mean-t"] = t.mean()
            f["t-half"] = stats.t.ppf(0.975, len(t) - 1) * t.std(ddof=1) / math.sqrt(len(t))
            whole = []
            for row in cells:
                answers = {i: row[i] for i in range(1, 37)}
                if all(isinstance(answers[i], int) for i in ITEMS[name]):
                    whole.append([recoded(i, answers[i], answers) for i in ITEMS[name]])
            f["alpha"] = alpha(whole)
            f["alpha-n"] = len(whole)
        figures[name] = f
    items = {}
    for item in range(1, 37):
        column = [row[item] for row in cells]
        items[item] = {"missing": 100 * sum(c == "missing" for c in column) / people,
                       "invalid": 100 * sum(c == "invalid" for c in column) / people,
                       "codes": [sum(c == code for c in column) for code in range(1, LAST[item - 1] + 1)]}
    return figures, items


def respondents(path):
    """The well-formed respondents' cells: a code, "missing" or "invalid", by item; their site."""
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))[1:]
    out = []
    for row in rows:
        if len(row) != 38:
            continue
        cells = {"site": row[0]}
        for item in range(1, 37):
            text = row[item + 1].strip()
            if text in ("", "NA", "."):
                cells[item] = "missing"
            elif text.isdigit() and 1 <= int(text) <= LAST[item - 1]:
                cells[item] = int(text)
            else:
                cells[item] = "invalid"
        out.append(cells)
    return out


def check_group(report, g, cells, exact, printed):
    figures, items = expected_figures(cells, exact, printed)
    for table, names in (("scales-%d" % g, SCALES), ("summaries-%d" % g, ["PCS", "MCS"])):
        rows = report.tables.get(table)
        if not rows:
            fail("no table " + table)
        header = rows[0][0][1:]
        if header != names:
            fail("%s: columns %r" % (table, header))
        for cells_shown, attrs in rows[1:]:
            stat = attrs["data-stat"]
            for name, shown in zip(names, cells_shown[1:]):
                check("%s %s %s" % (table, name, stat), shown, figures[name].get(stat), 2 if stat == "alpha" else 1)
    for cells_shown, attrs in report.tables["items-%d" % g][1:]:
        item = int(attrs["data-item"])
        check("item %d missing" % item, cells_shown[2], items[item]["missing"])
        check("item %d invalid" % item, cells_shown[3], items[item]["invalid"])
        shown_codes = [int(c) for c in cells_shown[4:4 + LAST[item - 1]]]
        if shown_codes != items[item]["codes"]:
            fail("item %d: codes %r, counted %r" % (item, shown_codes, items[item]["codes"]))
    for cells_shown, attrs in report.tables["profile-table"][1:]:
        if int(attrs["data-group"]) != g:
            continue
        for name, shown in zip(SCALES, cells_shown[2:]):
            f = figures[name]
            value = {"mean": f["mean-t"], "ci-low": f["mean-t"] - f["t-half"], "ci-high": f["mean-t"] + f["t-half"]}
            check("profile %d %s %s" % (g, name, attrs["data-stat"]), shown, value[attrs["data-stat"]])
    return figures


def check_figures(scorer, work, study, lines_read, lines):
    path = os.path.join(work, "plain.html")
    out = subprocess.run([scorer, "-o", os.devnull, "--report", path, "--language", "en", study], capture_output=True)
    if out.returncode != 1:
        fail("--report: status %d\n%s" % (out.returncode, out.stderr.decode()))
    cells = respondents(study)
    exact = score(scorer, study, "--decimals", "10", "--norm-based")
    printed = score(scorer, study)
    report = read_report(path)
    study_rows = {row[0][0]: row[0][1] for row in report.tables["study-table"]}
    if study_rows["Lines read"] != str(lines_read) or study_rows["Respondents"] != str(len(cells)):
        fail("study table %r" % study_rows)
    kinds = {int(attrs["data-kind"]): row for row, attrs in report.tables["lines"][1:]}
    invalid = [r for r in exact if "is not one of" in r["problems"]]
    first = [str(int(r["id"]) + 2) for r in invalid[:5]]
    if kinds[0][1] != str(len(invalid)) or kinds[0][2] != ", ".join(first):
        fail("invalid cells counted %r, expected %d, %r" % (kinds[0], len(invalid), first))
    for kind, name in ((1, "width"), (2, "blank"), (3, "nothing")):
        if kinds[kind][1:] != [str(len(lines[name])), ", ".join(str(n) for n in lines[name][:5])]:
            fail("lines of kind %d: %r, made %r" % (kind, kinds[kind], lines[name]))
    figures = check_group(report, 0, cells, exact, printed)

    # By site: the groups in order of first appearance, the empty one named as such.
    path = os.path.join(work, "by.html")
    subprocess.run([scorer, "-o", os.devnull, "--report", path, "--by", "site", "--language", "ru", study],
                   capture_output=True, check=False)
    report = read_report(path)
    order = []
    for c in cells:
        if c["site"] not in order:
            order.append(c["site"])
    for g, site in enumerate(order):
        caption = report.captions["scales-%d" % g]
        if caption != "Группа: " + (site or "(пусто)"):
            fail("group %d captioned %r, expected %r" % (g, caption, site))
        chosen = [i for i, c in enumerate(cells) if c["site"] == site]
        check_group(report, g, [cells[i] for i in chosen], [exact[i] for i in chosen], [printed[i] for i in chosen])
    print("every figure of %d respondents found in the report, alone and in %d groups (PF mean %.1f, alpha %.2f)"
          % (len(cells), len(order), figures["PF"]["mean"], figures["PF"]["alpha"]))
    return [os.path.join(work, "plain.html"), path]


CHROMIUM = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--hide-scrollbars"]


def chromium(work, *arguments):
    browser = shutil.which("chromium") or fail("no chromium on PATH")
    profile = tempfile.mkdtemp(dir=work)
    flags = CHROMIUM + (["--no-sandbox"] if hasattr(os, "geteuid") and os.geteuid() == 0 else [])
    return subprocess.run([browser, *flags, "--user-data-dir=" + profile, *arguments], capture_output=True,
                          text=True, timeout=120)


def check_page(work, path, language, shots):
    done = subprocess.run(["tidy", "-errors", "-quiet", path], capture_output=True, text=True)
    if done.returncode != 0:
        fail("tidy on %s:\n%s" % (path, done.stdout + done.stderr))
    for width in (1280, 640):
        png = os.path.join(shots, "report-%s-%d.png" % (language, width))
        chromium(work, "--window-size=%d,1800" % width, "--screenshot=" + png, "file://" + path)
        if not os.path.exists(png) or os.path.getsize(png) < 10000:
            fail("no screenshot " + png)
    # A copy that tells how wide the page lays out: the report itself has no script.
    probe = os.path.join(work, "probe.html")
    with open(path, encoding="utf-8") as f, open(probe, "w", encoding="utf-8") as out:
        out.write(f.read().replace("</body>", "<script>document.title = 'width ' + "
                                              "document.documentElement.scrollWidth;</script></body>"))
    dom = chromium(work, "--window-size=640,900", "--dump-dom", "file://" + probe).stdout
    width = re.search(r"<title>width (\d+)</title>", dom)
    if not width or int(width.group(1)) > 640:
        fail("%s lays out %s px wide in a 640 px window" % (path, width.group(1) if width else "?"))
    pdf = os.path.join(work, "report-%s.pdf" % language)
    chromium(work, "--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + path)
    info = subprocess.run(["pdfinfo", "-f", "1", "-l", "999", pdf], capture_output=True, text=True).stdout
    sizes = re.findall(r"Page +\d+ size: +([\d.]+) x ([\d.]+) pts", info)
    if not sizes or any(abs(float(w) - 595) > 1.5 or abs(float(h) - 842) > 1.5 for w, h in sizes):
        fail("%s: pages not A4: %r" % (pdf, sizes))
    check_breaks(pdf, path)
    print("%s: valid, no wider than 640 px, %d A4 pages, no chart or row cut" % (os.path.basename(path), len(sizes)))


def check_breaks(pdf, path):
    """Each chart's top and bottom, and each table row, on one page."""
    layout = subprocess.run(["pdftotext", "-bbox-layout", pdf, "-"], capture_output=True, text=True).stdout
    pages = []
    for page in re.findall(r"<page .*?</page>", layout, re.S):
        # Words at one height make a line as the eye reads it, whatever blocks pdftotext sees.
        rows = {}
        for x, y, text in re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>(.*?)</word>', page):
            rows.setdefault(round(float(y)), []).append((float(x), text))
        pages.append([(y, [t for _, t in sorted(words)]) for y, words in sorted(rows.items())])
    # A chart's x labels are followed on the same page by its caption, and preceded by its top grid label.
    charts = 0
    for lines in pages:
        for k, (y, words) in enumerate(lines):
            if words[:3] == ["PF", "RP", "BP"] and len(words) >= 8:
                charts += 1
                above = [w for yy, ws in lines[:k] if y - 300 < yy < y for w in ws]
                if not any(w in ("100", "60", "70", "80", "90") for w in above):
                    fail("a chart's top is not on the page of its labels")
                if k + 1 >= len(lines):
                    fail("a chart's caption is not on the page of its labels")
    with open(path, encoding="utf-8") as f:
        page = f.read()
    # The charts whose x labels are the scales: the profile and the box plots.
    expected = page.count('id="profile"') + page.count('id="box-')
    if charts != expected:
        fail("%d charts found in the PDF, %d in the page" % (charts, expected))
    # A scales or summaries table's row: its label with all its figures (8, or 2) on one line.
    for lines in pages:
        for y, words in lines:
            if words and words[0] in ("Median", "Медиана") and len(words) not in (1 + 8, 1 + 2):
                fail("a row cut: %r" % words)


def main(scorer):
    shots = os.getcwd()
    with tempfile.TemporaryDirectory() as work:
        study = os.path.join(work, "study.csv")
        lines_read, lines = make_study(study, 3000)
        plain, grouped = check_figures(scorer, work, study, lines_read, lines)
        check_page(work, plain, "en", shots)
        check_page(work, grouped, "ru", shots)


if __name__ == "__main__":
    main(sys.argv[1])

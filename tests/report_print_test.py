"""sf36-score's report printed by Chromium to PDF and read back with
pdftotext, page by page: no heading is the last line of a page, in copies
of each report that begin lower and lower on their first page, so that the
pages break at many places (and, as a control, the same copies without the
print rules do end pages with headings); a grouped table continued on another page repeats
its header row under its group's name; the legend of the scales, in the
report's language, stands before the first scales table on paper as on
screen; every chart's SVG has both axis titles; the profile tells its groups
apart by marker and line pattern and names each line where it ends. A
greyscale screenshot of the profile (report-profile-grey.png in the current
folder) is left to be looked at.
Usage: report_print_test.py SF36_SCORE"""
import html.parser
import os
import re
import subprocess
import sys
import tempfile

from groups_report_test import make_study
from report_test import chromium, fail

# The rule the control takes out.
KEEP_HEADINGS = "h1, h2, h3, caption { break-after: avoid; page-break-after: avoid; }"
# How far down its first page each copy begins, in CSS pixels: a page's
# height is about 1000, so the breaks fall all over the pages.
OFFSETS = [0, 140, 290, 440, 590, 740]
COPY = "Copy %d begins"


class Page(html.parser.HTMLParser):
    """What the test needs of the page: the headings' texts (a titled table's caption is not printed),
    the order of the tables, the legend's rows, the scales' titles and each SVG's axis titles, markers,
    dashes and direct labels."""

    def __init__(self):
        super().__init__()
        self.headings, self.tables, self.legend, self.titles, self.charts = [], [], [], {}, []
        self.text, self.table_class, self.svg, self.row, self.capture = None, None, None, None, None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag in ("h1", "h2", "h3") or (tag == "caption" and "titled" not in (self.table_class or "")):
            self.text = []
        if tag == "table":
            self.tables.append(attrs.get("id"))
            self.table_class = attrs.get("class")
        if tag == "th" and "data-measure" in attrs and "title" in attrs:
            self.titles[attrs["data-measure"]] = attrs["title"]
        if tag == "tr" and self.tables and self.tables[-1] == "legend" and "data-measure" in attrs:
            self.row = []
            self.legend.append(self.row)
        if tag in ("th", "td") and self.row is not None:
            self.capture = []
        if tag == "svg" and attrs.get("class") != "key":
            self.svg = {"axes": {}, "markers": [], "lines": [], "labels": []}
            self.charts.append(self.svg)
        if self.svg is None:
            return
        if tag == "text" and attrs.get("class") == "axis-title":
            self.capture = []
            self.svg["axes"][attrs["data-axis"]] = self.capture
        elif tag == "text" and attrs.get("class") == "direct-label":
            self.capture = []
            self.svg["labels"].append((attrs["data-group"], self.capture))
        elif attrs.get("class") == "marker":
            self.svg["markers"].append((tag, attrs.get("fill"), attrs.get("stroke")))
        elif tag == "polyline":
            self.svg["lines"].append((attrs.get("stroke"), attrs.get("stroke-dasharray", "")))

    def handle_endtag(self, tag):
        if tag in ("h1", "h2", "h3", "caption") and self.text is not None:
            self.headings.append(" ".join("".join(self.text).split()))
            self.text = None
        if tag in ("th", "td") and self.row is not None and self.capture is not None:
            self.row.append("".join(self.capture).strip())
            self.capture = None
        if tag == "tr":
            self.row = None
        if tag == "text":
            self.capture = None
        if tag == "svg":
            self.svg = None

    def handle_data(self, data):
        for kept in (self.text, self.capture):
            if kept is not None:
                kept.append(data)


def read_page(path):
    parser = Page()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return parser


def pdf_pages(pdf):
    """Each page's lines as the eye reads them: words at one height, left to right, joined."""
    layout = subprocess.run(["pdftotext", "-bbox-layout", pdf, "-"], capture_output=True, text=True).stdout
    pages = []
    for page in re.findall(r"<page .*?</page>", layout, re.S):
        rows = {}
        for x, y, text in re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>(.*?)</word>', page):
            rows.setdefault(round(float(y)), []).append((float(x), html.unescape(text)))
        pages.append([" ".join(t for _, t in sorted(words)) for _, words in sorted(rows.items())])
    return pages


def printed(work, path, rules=True):
    """The page printed in copies, one for each of OFFSETS, each copy's pages apart; without the rule that keeps
    headings with what follows."""
    with open(path, encoding="utf-8") as f:
        page = f.read()
    if KEEP_HEADINGS not in page:
        fail("%s: the rule that keeps headings with what follows is not in the page" % path)
    if not rules:
        page = page.replace(KEEP_HEADINGS, "")
    head, body = page.split("<body>\n")
    body = body.removesuffix("</body>\n</html>\n")
    copies = "".join('<div style="break-before: page; height: %dpx"><p>%s</p></div>\n%s' % (offset, COPY % k, body)
                     for k, offset in enumerate(OFFSETS))
    copy = os.path.join(work, "copy.html")
    with open(copy, "w", encoding="utf-8") as f:
        f.write(head + "<body>\n" + copies + "</body>\n</html>\n")
    pdf = os.path.join(work, "copy.pdf")
    chromium(work, "--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + copy)
    if not os.path.exists(pdf):
        fail("Chromium printed no PDF of " + path)
    pages = pdf_pages(pdf)
    os.remove(pdf)
    split = []
    for lines in pages:
        if lines and lines[0] == COPY % len(split):
            split.append([])
            lines = lines[1:]
        split[-1].append(lines)
    if len(split) != len(OFFSETS):
        fail("%s: %d copies found in the PDF of %d" % (path, len(split), len(OFFSETS)))
    return split


def headings_last(pages, headings):
    """The pages that end with a heading, or with a heading's first or last line where it wraps."""
    found = []
    for number, lines in enumerate(pages[:-1], 1):
        last = lines[-1] if lines else ""
        if any(last == h or (len(last.split()) > 1 and (h.startswith(last) or h.endswith(last))) for h in headings):
            found.append((number, last))
    return found


def check_headings(path, page, copies, control):
    for offset, pages in zip(OFFSETS, copies):
        bad = headings_last(pages, page.headings)
        if bad:
            fail("%s begun %d px down: a heading last on a page: %r" % (path, offset, bad))
    return [found for pages in control for found in headings_last(pages, page.headings)]


def check_continued(path, page, pages):
    """Each grouped table's header row, on every page it runs onto, under its group's name."""
    headers = []
    for number, lines in enumerate(pages, 1):
        for k, line in enumerate(lines):
            if line.startswith(("Item Name Missing", "Вопрос Имя Пропущено")):
                above = lines[k - 1] if k else ""
                if not above.startswith(("Group: ", "Группа: ")):
                    fail("%s page %d: an items table's header row not under its group's name: %r" % (path, number, above))
                if k > 1 and lines[k - 2] == above:
                    fail("%s page %d: the group's name printed twice, as caption and as title: %r" % (path, number, above))
                headers.append((number, above))
    tables = sum(t.startswith("items-") for t in page.tables)
    continued = [(n, g) for k, (n, g) in enumerate(headers) if k and headers[k - 1][1] == g]
    if len(headers) <= tables or not continued:
        fail("%s: %d items tables print %d header rows: none is continued onto another page" %
             (path, tables, len(headers)))
    for number, group in continued:
        if number == [n for n, g in headers if g == group][0]:
            fail("%s: %s's header repeated on its own first page" % (path, group))
    return continued


def check_legend(path, page, language, pages):
    first = next(t for t in page.tables if t == "compared" or (t or "").startswith("scales-"))
    if page.tables.index("legend") > page.tables.index(first):
        fail("%s: the legend comes after the first scales table %s" % (path, first))
    shown = {row[0]: row[1] for row in page.legend}
    if set(shown) != set(page.titles) or any(shown[m] != page.titles[m] or not shown[m] for m in shown):
        fail("%s: legend %r, the tables' titles %r" % (path, shown, page.titles))
    cyrillic = all(re.search("[а-яА-Я]", name) for name in shown.values())
    if cyrillic != (language == "ru"):
        fail("%s: the legend's names are not in the report's language: %r" % (path, shown))
    lines = [line for lines in pages for line in lines]
    legend_lines = [lines.index("%s %s" % (m, n)) for m, n in shown.items() if "%s %s" % (m, n) in lines]
    if len(legend_lines) != len(shown):
        fail("%s: the legend's rows not all printed: %r" % (path, shown))
    first_table = next(k for k, line in enumerate(lines) if line.startswith(("Measure ", "Показатель ")))
    if max(legend_lines) > first_table:
        fail("%s: the printed legend does not stand before the first scales table" % path)


def check_charts(path, page, groups):
    if len(page.charts) < 3:
        fail("%s: %d charts" % (path, len(page.charts)))
    for k, chart in enumerate(page.charts):
        for axis in ("x", "y"):
            if not "".join(chart["axes"].get(axis, [])).strip():
                fail("%s: chart %d has no %s axis title" % (path, k, axis))
    profile = page.charts[0]
    if groups > 1:
        # Each group's marker shape and fill, and its line's pattern, its own.
        styles = set()
        for colour, dash in profile["lines"]:
            shapes = {(tag, fill == "#fff") for tag, fill, stroke in profile["markers"] if stroke == colour}
            if len(shapes) != 1:
                fail("%s: the line in %s has markers %r" % (path, colour, shapes))
            styles.add((shapes.pop(), dash))
        if len(styles) != groups:
            fail("%s: %d groups drawn in %d kinds of marker and line" % (path, groups, len(styles)))
        labels = sorted(int(g) for g, text in profile["labels"] if "".join(text).strip())
        if labels != list(range(groups)):
            fail("%s: the profile's lines labelled %r of %d groups" % (path, labels, groups))


def grey_screenshot(work, path, shots):
    """The profile alone, in greyscale, as a print in black and white shows it."""
    with open(path, encoding="utf-8") as f:
        page = f.read()
    page = page.replace("</style>", "html { filter: grayscale(1); } body > h1, body > section:not(#charts), "
                                    "#charts > :not(#profile) { display: none; }</style>")
    copy = os.path.join(work, "grey.html")
    with open(copy, "w", encoding="utf-8") as f:
        f.write(page)
    png = os.path.join(shots, "report-profile-grey.png")
    chromium(work, "--window-size=900,700", "--screenshot=" + png, "file://" + copy)
    if not os.path.exists(png) or os.path.getsize(png) < 10000:
        fail("no screenshot " + png)


def main(scorer):
    shots = os.getcwd()
    with tempfile.TemporaryDirectory() as work:
        study = os.path.join(work, "study.csv")
        make_study(study, 1800)
        reports = []
        for name, options, language, groups in (
                ("plain", [], "en", 1),
                ("clinics", ["--by", "clinic", "--describe", "age,smoker"], "ru", 5),
                ("pairs", ["--by", "clinic", "--by", "sex", "--where", "clinic=ГКБ №15,ГКБ №67,ЦКБ"], "en", 6)):
            path = os.path.join(work, name + ".html")
            done = subprocess.run([scorer, "-o", os.devnull, "--report", path, "--language", language, *options, study],
                                  capture_output=True)
            if done.returncode not in (0, 1):
                fail("%s: status %d\n%s" % (name, done.returncode, done.stderr.decode()))
            reports.append((path, language, groups))
        ended = []
        for path, language, groups in reports:
            page = read_page(path)
            copies = printed(work, path)
            ended += check_headings(path, page, copies, printed(work, path, rules=False))
            check_legend(path, page, language, copies[0])
            check_charts(path, page, groups)
            if groups > 1:
                continued = check_continued(path, page, copies[0])
                print("%s: tables continued under their group's name on pages %r" % (os.path.basename(path), continued))
        # The control: without the rule, some page of these ends with a heading, so the check above could fail.
        if not ended:
            fail("no heading ends a page even without the print rules: the check cannot tell")
        print("no heading last on a page in %d copies of %d reports (without the rules, %d pages end with one: %r)"
              % (len(OFFSETS), len(reports), len(ended), ended[:3]))
        grey_screenshot(work, reports[1][0], shots)
        print("the legend before the first scales table, both axis titles on every chart, the groups apart by "
              "marker, line and label; report-profile-grey.png written")


main(sys.argv[1])

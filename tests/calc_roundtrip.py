#!/usr/bin/python3
"""A sheet of respondents made here, saved by LibreOffice Calc in a Russian
locale as CSV (comma and UTF-8, semicolon and Windows-1251, tab and UTF-8
or UTF-16),
scored by sf36-score, and opened again by Calc the same way: every score must read back as a number equal to sf36-score's
figure, every other cell as it was in the sheet.

calc_roundtrip.py SF36_SCORE; Calc runs with LANG=ru_RU.UTF-8 and a profile
of its own in a temporary folder."""
import csv
import os
import random
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}
LAST_CODE = [5, 5] + [3] * 10 + [2] * 4 + [2] * 3 + [5, 6, 5] + [6] * 9 + [5] + [5] * 4
SCORES = ["PF", "RP", "BP", "GH", "VT", "SF", "RE", "MH", "PCS", "MCS"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def sheet_rows():
    """The header, then respondents: a name with a semicolon, one with quotes,
    a weight with decimals, some answers left empty."""
    rng = random.Random(36)
    names = ["Иванов; Иван", 'Петров "Петя"', "Сидорова Анна", "Smith, John"]
    rows = [["id", "ФИО", "вес"] + ["Q%d" % i for i in range(1, 37)]]
    for n in range(1, 41):
        answers = [rng.randint(1, last) if rng.random() > 0.05 else None for last in LAST_CODE]
        weight = round(rng.uniform(45, 110), 1) if n % 5 else float(70 + n)
        rows.append([n, names[n % len(names)], weight] + answers)
    return rows


def cell_xml(value):
    if value is None:
        return "<table:table-cell/>"
    if isinstance(value, (int, float)):
        return ('<table:table-cell office:value-type="float" office:value="%r"><text:p>%r</text:p>'
                "</table:table-cell>" % (value, value))
    escaped = value.replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")
    return '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % escaped


def write_sheet(path, rows):
    body = "".join("<table:table-row>%s</table:table-row>" % "".join(map(cell_xml, row)) for row in rows)
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<office:document xmlns:office="%s" xmlns:table="%s" '
                'xmlns:text="%s" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.'
                'spreadsheet"><office:body><office:spreadsheet><table:table table:name="answers">%s'
                "</table:table></office:spreadsheet></office:body></office:document>"
                % (NS["office"], NS["table"], NS["text"], body))


def calc(work, arguments):
    """Runs Calc headless, as a Russian-locale user, with its own profile."""
    env = dict(os.environ, LANG="ru_RU.UTF-8", LC_ALL="", LANGUAGE="", HOME=work)
    command = ["soffice", "--headless", "--norestore", "-env:UserInstallation=file://%s/profile" % work]
    done = subprocess.run(command + arguments, env=env, capture_output=True, text=True, timeout=180)
    if done.returncode != 0:
        fail("Calc failed: " + done.stdout + done.stderr)


def read_back(path):
    """Each row's cells as Calc holds them: ('float', number), ('string', text), or None."""
    rows = []
    for row in ET.parse(path).getroot().iterfind(".//table:table-row", NS):
        cells = []
        for cell in row.iterfind("table:table-cell", NS):
            kind = cell.get("{%s}value-type" % NS["office"])
            if kind == "float":
                value = ("float", float(cell.get("{%s}value" % NS["office"])))
            elif kind is not None:
                value = ("string", "".join(cell.find("text:p", NS).itertext()))
            else:
                value = None
            cells += [value] * int(cell.get("{%s}number-columns-repeated" % NS["table"], "1"))
        while cells and cells[-1] is None:
            cells.pop()
        rows.append(cells)
    return rows


def as_sheet(value):
    if value is None:
        return None
    if isinstance(value, (int, float)):
        return ("float", float(value))
    return ("string", value)


# The ways Calc saves a sheet as text: delimiter and character set, by the
# codes of its CSV filter (44 comma, 59 semicolon, 9 tab; 76 UTF-8, 34
# Windows-1251, 65535 UTF-16 with its byte-order mark).
EXPORTS = [("comma, UTF-8", 44, 76, "utf-8"), ("semicolon, Windows-1251", 59, 34, "cp1251"),
           ("tab, UTF-8", 9, 76, "utf-8"), ("tab, UTF-16", 9, 65535, "utf-16")]


def round_trip(scorer, work, rows, name, delimiter, charset, encoding):
    options = "%d,34,%d,1" % (delimiter, charset)
    calc(work, ["--convert-to", "csv:Text - txt - csv (StarCalc):" + options, "--outdir", work,
                os.path.join(work, "answers.fods")])
    with open(os.path.join(work, "answers.csv"), encoding=encoding, newline="") as f:
        exported = list(csv.reader(f, delimiter=chr(delimiter)))
    if exported[1][2] != str(rows[1][2]).replace(".", ","):
        fail("%s: Calc did not write decimal commas, so nothing is tested: %r" % (name, exported[1]))

    scored = subprocess.run([scorer, "-o", os.path.join(work, "scores.csv"), os.path.join(work, "answers.csv")],
                            capture_output=True, text=True)
    if scored.returncode not in (0, 1):
        fail("%s: sf36-score: status %d\n%s" % (name, scored.returncode, scored.stderr))
    with open(os.path.join(work, "scores.csv"), encoding=encoding, newline="") as f:
        figures = list(csv.reader(f, delimiter=chr(delimiter)))

    calc(work, ["--infilter=CSV:" + options, "--convert-to", "fods", "--outdir", os.path.join(work, "back"),
                os.path.join(work, "scores.csv")])
    back = read_back(os.path.join(work, "back", "scores.fods"))
    if len(back) != len(rows):
        fail("%s: Calc read %d rows back, the sheet has %d" % (name, len(back), len(rows)))
    added = figures[0][len(rows[0]):]
    if added[:len(SCORES)] != SCORES:
        fail("%s: unexpected columns added: %s" % (name, added))
    numbers = 0
    for number, (sheet, written, read) in enumerate(zip(rows, figures, back)):
        where = "%s, row %d" % (name, number + 1)
        for column, value in enumerate(sheet):
            got = read[column] if column < len(read) else None
            if got != as_sheet(value):
                fail("%s, column %d: the sheet held %r, Calc read back %r" % (where, column + 1, value, got))
        if number == 0:
            continue
        for k, score in enumerate(SCORES + ["items_missing"]):
            column = len(sheet) + k
            got = read[column] if column < len(read) else None
            text = written[column]
            if text == "":
                if got is not None:
                    fail("%s, %s: empty in the output, Calc read %r" % (where, score, got))
                continue
            expected = float(text.replace(",", "."))
            if got != ("float", expected):
                fail("%s, %s: sf36-score wrote %r, Calc read back %r" % (where, score, text, got))
            numbers += 1
    print("%s: Calc read back %d scores as numbers and every cell of %d rows as it was" % (name, numbers, len(rows)))


def main(scorer, work):
    rows = sheet_rows()
    write_sheet(os.path.join(work, "answers.fods"), rows)
    for export in EXPORTS:
        round_trip(scorer, work, rows, *export)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as folder:
        main(sys.argv[1], folder)

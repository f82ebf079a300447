#!/usr/bin/python3
"""A study file of three recorded interviews, written by the window's own
recording code, opened by LibreOffice Calc in a Russian locale as its CSV
import has it for such a file (semicolons, UTF-8): every answer and every
score a number equal to the figure in the file, the code a text.

calc_record.py RECORD_APPEND"""
import os
import subprocess
import sys
import tempfile

from calc_roundtrip import calc, fail, read_back


def main(append, work):
    study = os.path.join(work, "study.csv")
    for name in ("Иванов", "P", "Ё"):
        subprocess.run([append, study, name, "1"], check=True)
    with open(study, encoding="utf-8-sig", newline="") as f:
        written = [line.rstrip("\r\n").split(";") for line in f]
    calc(work, ["--infilter=CSV:59,34,76,1", "--convert-to", "fods", "--outdir", os.path.join(work, "back"), study])
    back = read_back(os.path.join(work, "back", "study.fods"))
    if len(back) != 4:
        fail("Calc read %d rows, the file has 4" % len(back))
    header = written[0]
    numeric = [k for k, name in enumerate(header) if name not in ("code", "started", "finished", "problems")]
    numbers = 0
    for row, read in zip(written[1:], back[1:]):
        if read[0] != ("string", row[0]):
            fail("the code %r read back as %r" % (row[0], read[0]))
        for k in numeric:
            got = read[k] if k < len(read) else None
            if got != ("float", float(row[k].replace(",", "."))):
                fail("%s of %s: the file holds %r, Calc read %r" % (header[k], row[0], row[k], got))
            numbers += 1
    print("Calc read the 3 interviews' %d answers and scores as numbers, their codes as text" % numbers)


with tempfile.TemporaryDirectory() as folder:
    main(sys.argv[1], folder)

"""Names longer than a workbook's cell holds, in a real match: the T20 of the samples with Imad
Wasim, who batted and bowled, named with 300 and with 40,000 characters. The JSON and the CSV keep
the name whole; the Excel 2.x worksheet (read back by xlrd) keeps its first 255 characters and the
XLSX (read back by openpyxl) its first 32,767, the season's averages too, and the run says so,
naming the match.

usage: long_names.py STUMPLINE SAMPLE_JSON WORK
"""
import csv
import io
import json
import os
import shutil
import subprocess
import sys

import openpyxl
import xlrd

stumpline, sample, work = sys.argv[1:4]
REAL = "Imad Wasim"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(*args):
    out = subprocess.run([stumpline, *args], capture_output=True)
    check(out.returncode == 0, f"stumpline {' '.join(args)} exits 0: {out.stderr[:200]!r}")
    return out.stdout, out.stderr.decode("utf-8")


def xlsx_texts(path):
    return [c.value for sheet in openpyxl.load_workbook(path) for row in sheet.iter_rows() for c in row
            if isinstance(c.value, str)]


def xls_texts(path):
    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    return [v for r in range(sheet.nrows) for v in sheet.row_values(r) if isinstance(v, str)]


shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
with open(sample, encoding="utf-8") as f:
    text = f.read()
check(text.count(f'"{REAL}"') > 20, f"{REAL} is in the match as a player, batter and bowler")

for length, notice in [
        (300, "the Excel 2.x workbook keeps its first 255."),
        (40000, "the Excel 2.x workbook keeps its first 255, the XLSX workbook its first 32767.")]:
    name = "W" * (length - len(REAL)) + REAL
    match = os.path.join(work, f"long{length}.json")
    with open(match, "w", encoding="utf-8") as f:
        f.write(text.replace(f'"{REAL}"', json.dumps(name)))
    said = f"stumpline: {match}: Name cut in the workbooks: A name of {length} characters is longer than a " \
           f"workbook's cell holds: {notice}\n"

    model, stderr = run("json", match)
    check(stderr == said, f"{length}: json says {stderr[:300]!r}, not {said!r}")
    check(name in json.loads(model)["TeamSheet1"], f"{length}: the JSON keeps the name whole")
    rows, _ = run("csv", match)
    batters = [row["batter"] for row in csv.DictReader(io.StringIO(rows.decode("utf-8"), newline=""))]
    check(name in batters, f"{length}: the CSV keeps the name whole")

    for kind, texts, kept in [("xlsx", xlsx_texts, 32767), ("xls", xls_texts, 255)]:
        workbook = os.path.join(work, f"long{length}.{kind}")
        _, stderr = run(kind, match, "-o", workbook)
        check(stderr == said, f"{length}, {kind}: says {stderr[:300]!r}")
        cells = [t for t in texts(workbook) if "WWW" in t]
        cut = name[:kept]
        check(len(cells) >= 2, f"{length}, {kind}: he bats and bowls, but the name is in {len(cells)} cells")
        check(all(len(t) <= kept for t in cells), f"{length}, {kind}: a cell holds more than {kept} characters")
        check(any(t == (cut if length > kept else name) for t in cells),
              f"{length}, {kind}: a cell holds the name as the format allows it")

    # The season's averages name him in their own workbook.
    season = os.path.join(work, f"season{length}.xlsx")
    run("season", match, "-o", season)
    cells = [t for t in xlsx_texts(season) if "WWW" in t]
    check(len(cells) >= 2, f"{length}, season: he bats and bowls, but the name is in {len(cells)} cells")
    check(all(len(t) <= 32767 for t in cells) and any(t == name[:32767] for t in cells),
          f"{length}, season: a cell holds the name as the format allows it")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

#!/usr/bin/python3
"""The XLSX workbook of every match of the corpus of real matches, read back by openpyxl and
pandas: figure columns read as numbers, overs as Fall of wickets and Balls write them and the balls
they stand for, headings unique on every sheet, each chart titled and its series named by its
innings; the stands and the bowlers' balls against the Balls sheet, its rows one per delivery, and
super overs marked; the referee, the reserve umpire and each chasing innings' target on the Scorecard.

usage: xlsx_corpus.py STUMPLINE CORPUS_FOLDER WORK
"""
import glob
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xlsx_read_back as checks  # noqa: E402


def main():
    stumpline, corpus, work = sys.argv[1:4]
    import openpyxl
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    subprocess.run([stumpline, "xlsx", corpus, "-o", work], check=True, stderr=subprocess.DEVNULL)
    books = sorted(glob.glob(os.path.join(work, "*.xlsx")))
    matches = sorted(glob.glob(os.path.join(corpus, "*.json")))
    checks.check(len(books) == len(matches), "%d workbooks for %d matches" % (len(books), len(matches)))
    for path in books:
        name = os.path.basename(path)
        match = os.path.join(corpus, os.path.splitext(name)[0] + ".json")
        model = json.loads(subprocess.run([stumpline, "json", match], check=True, capture_output=True).stdout)
        checks.check_column_types(path, name)
        checks.check_overs(path, name, True)
        checks.check_super_overs(path, name, model)
        checks.check_deliveries(path, name, match)
        checks.check_officials_and_targets(path, name, match)
        book = openpyxl.load_workbook(path)
        checks.check_column_names(book, name)
        checks.check_charts(path, book, name, model)
    for message in checks.failures[:40]:
        print(message)
    print("corpus: %d workbooks, %d failures" % (len(books), len(checks.failures)))
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())

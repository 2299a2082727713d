#!/usr/bin/python3
"""A match title holding the page header's own codes shows in every sheet's header as given: a real
match with its event renamed to each title of the table, written by one `stumpline xlsx` batch
among other real matches, every workbook read back by openpyxl; a title longer than a header holds
shows as much of its start as fits. The batch writes every match and says so. The Windows tool (STUMPLINE.exe, run under wine) the same.
  batch      the batch, and the titled workbooks read back;
  lay-out    only the titled matches, title-NAME.json, made in FOLDER;
  read-back  only the workbooks title-NAME.xlsx of every title, found in FOLDER, read back (the
             browser's downloads).

usage: xlsx_header_codes.py batch STUMPLINE MATCH OTHERS_FOLDER WORK
       xlsx_header_codes.py lay-out MATCH FOLDER
       xlsx_header_codes.py read-back FOLDER
"""
import glob
import json
import os
import re
import shutil
import subprocess
import sys

# Excel's header codes start with "&": &G an image, &P and &N the page and the page count,
# &[Picture] the long form of &G, && a literal ampersand.
TITLES = {
    "blast": "Vitality Blast R&G",
    "page": "&P",
    "pages": "&N",
    "picture": "&[Picture]",
    "doubled": "&&",
    "trailing": "County Cup &",
    "ordinary": "Indian Premier League",
    "long": " ".join(["Zoë & Ångström's Invitational XI"] * 10),
}
# A header holds 255 letters, its codes included: the sheet's name and the font take 19.
HEADER_LETTERS = 255
CODES = '&L&A&C&"Arial,Bold"'
CODE = "\u241f"  # stands for a code's "&" in the header as shown, where no title has one

failures = []


def check(ok, message):
    if not ok:
        failures.append(message)


def lay_out_titled(match, folder):
    """The match once for each title, its event named by that title alone."""
    with open(match, encoding="utf-8") as f:
        data = json.load(f)
    os.makedirs(folder, exist_ok=True)
    for name, title in TITLES.items():
        data["info"]["event"] = {"name": title}
        with open(os.path.join(folder, "title-%s.json" % name), "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False)


def shown(text):
    """The header's text as Excel shows it: && an ampersand, any other code marked as one."""
    out = []
    i = 0
    while i < len(text):
        if text[i] == "&":
            code = text[i + 1 : i + 2]
            out.append("&" if code == "&" else CODE + code)
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def fitted(title):
    """The longest start of the title whose header, ampersands doubled, Excel takes."""
    room = HEADER_LETTERS - len(CODES)
    start = ""
    for letter in title:
        room -= 2 if letter == "&" else 1
        if room < 0:
            break
        start += letter
    return start


def check_headers(book_path, title):
    import openpyxl

    name = os.path.basename(book_path)
    title = fitted(title)
    for sheet in openpyxl.load_workbook(book_path).worksheets:
        where = "%s %s" % (name, sheet.title)
        center = sheet.oddHeader.center
        check(center.font == "Arial,Bold", "%s: header font %r" % (where, center.font))
        check(shown(center.text or "") == title, "%s: header shows %r for %r" % (where, shown(center.text or ""), title))
        check(sheet.oddHeader.left.text == "&A", "%s: header's left %r" % (where, sheet.oddHeader.left.text))
        check(sheet.oddFooter.center.text == "Page &P of &N", "%s: footer %r" % (where, sheet.oddFooter.center.text))


def read_back(folder):
    for name, title in TITLES.items():
        book = os.path.join(folder, "title-%s.xlsx" % name)
        if os.path.exists(book):
            check_headers(book, title)
        else:
            failures.append("no workbook for %r" % title)


def batch(stumpline, match, others, work):
    """The titled matches among the others through one batch, which writes them all and says so."""
    shutil.rmtree(work, ignore_errors=True)
    matches = os.path.join(work, "matches")
    shutil.copytree(others, matches, ignore=shutil.ignore_patterns("*.md"))
    lay_out_titled(match, matches)
    count = len(glob.glob(os.path.join(matches, "*.json")))
    # The Windows tool takes the paths relative to the work folder (a leading / would be an option).
    windows = stumpline.endswith(".exe")
    run = subprocess.run((["wine"] if windows else []) + [stumpline, "xlsx", "matches", "-o", "books"],
                         cwd=work, capture_output=True)
    said = run.stderr.decode("utf-8", "replace")
    check(run.returncode == 0, "batch exit %d:\n%s" % (run.returncode, said[-2000:]))
    closing = "%d matches: %d written, 0 failed" % (count, count)
    check(re.search(r"(^|\r|\n|\x1b\[K)%s\r?\n?$" % re.escape(closing), said) is not None,
          "batch did not close with %r:\n%s" % (closing, said[-2000:]))
    check("[WARNING]" not in said, "the library warned:\n%s" % said[-2000:])
    books = glob.glob(os.path.join(work, "books", "*.xlsx"))
    check(len(books) == count, "%d workbooks for %d matches" % (len(books), count))
    read_back(os.path.join(work, "books"))
    return count


def main():
    mode, args = sys.argv[1], [os.path.abspath(arg) for arg in sys.argv[2:]]
    if mode == "lay-out":
        lay_out_titled(*args)
        return 0
    count = batch(*args) if mode == "batch" else read_back(*args)
    for message in failures[:40]:
        print(message)
    print("header codes: %d titles%s, %d failures" % (len(TITLES), " in a batch of %d" % count if count else "", len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

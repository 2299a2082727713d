#!/usr/bin/env python3
"""What a score book holds, read back from the detail PDFs of real matches with pdftotext -bbox:
the score after every over of every innings is on the innings' pages; on the summary pages each
bowling block's headings stand apart (no "ByeLB").

    score_book_read_back.py STUMPLINE WORK MATCH_OR_FOLDER...
"""
import collections
import glob
import html
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

WORD = re.compile(r'<word xMin="[\d.]+" yMin="[\d.]+" xMax="[\d.]+" yMax="[\d.]+">(.*?)</word>')
PAGE_INNINGS = 4  # page codes run 1..4, then + 4 for a batting page, + 8 for a bowling page


def page_words(pdf):
    text = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, check=True, text=True).stdout
    return [[html.unescape(w) for w in WORD.findall(page)] for page in text.split("<page ")[1:]]


def check_match(tool, work, path):
    model = json.loads(subprocess.run([tool, "json", path], capture_output=True, check=True).stdout)
    pdf = os.path.join(work, os.path.basename(path) + ".pdf")
    subprocess.run([tool, "pdf", path, "-o", pdf], capture_output=True, check=True)
    pages = page_words(pdf)
    words = collections.defaultdict(collections.Counter)
    for code, page in zip(model["DetailPlan"]["PagePlan"], pages):
        if code <= 3 * PAGE_INNINGS:
            words[(code - 1) % PAGE_INNINGS + 1].update(page)
    problems = []
    summary = os.path.join(work, os.path.basename(path) + "-summary.pdf")
    subprocess.run([tool, "pdf", "--summary", path, "-o", summary], capture_output=True, check=True)
    for number, page in enumerate(page_words(summary), 1):
        counts = collections.Counter(page)
        # "B" and "LB" are names' initials too.
        headings = [counts[h] for h in ("Wd", "NB", "Ov", "Md", "Ru", "Wi")]
        if len(set(headings)) != 1 or headings[0] == 0 or min(counts["B"], counts["LB"]) < headings[0]:
            problems.append("%s summary page %d: bowling headings %s" % (os.path.basename(path), number, headings))
    for innings in model["Innings"]:
        if not innings.get("Held"):
            continue
        missing = collections.Counter(innings["OverScore"]) - words[innings["Number"]]
        if missing:
            problems.append("%s innings %d: %d over scores not on the page, such as %s" %
                            (os.path.basename(path), innings["Number"], sum(missing.values()), next(iter(missing))))
    return problems


def main():
    tool, work, *paths = sys.argv[1:]
    os.makedirs(work, exist_ok=True)
    matches = []
    for path in paths:
        matches += sorted(glob.glob(os.path.join(path, "*.json"))) if os.path.isdir(path) else [path]
    with ThreadPoolExecutor(4) as pool:
        problems = [p for found in pool.map(lambda m: check_match(tool, work, m), matches) for p in found]
    for problem in problems[:40]:
        print("FAIL:", problem)
    print("%d matches read back; %d problems" % (len(matches), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

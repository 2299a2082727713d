#!/usr/bin/env python3
"""What a score book holds, read back from the detail PDFs of real matches with pdftotext -bbox:
the score after every over of every innings is on the innings' pages, and the penalty runs awarded
after the last ball after it; each fall-of-wickets name
on the detail card is the batter's whole name, his initials and surname or his surname (particles
kept; a shortened form another player of the side shares left out), cut with the ellipsis only
where even the shortest left does not fit, and no two batters of an innings show the same; every page's header holds the event's name and a knockout's stage; on the
summary pages each bowling block's headings stand apart (no "ByeLB").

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

WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>')
PAGE_INNINGS = 4  # page codes run 1..4, then + 4 for a batting page, + 8 for a bowling page
PT_PER_MM = 72 / 25.4
ELLIPSIS = "\u2026"
FOW_LEFT_MM, FOW_COLUMN_MM = 13, 9  # the fall of wickets' columns on the detail card


def boxed_words(pdf):
    """Each page's words as (x0, y0, x1, y1 in millimetres, text)."""
    text = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, check=True, text=True).stdout
    return [[tuple(float(v) / PT_PER_MM for v in m.groups()[:4]) + (html.unescape(m.group(5)),)
             for m in WORD.finditer(page)] for page in text.split("<page ")[1:]]


def page_words(pdf):
    return [[w[4] for w in page] for page in boxed_words(pdf)]


def name_forms(name):
    """Whole, initials and surname, surname: the surname the last word with the particles (words
    of a small letter) before it, never the first word; initials of the words before it."""
    words = name.split()
    start = len(words) - 1
    while start > 1 and words[start - 1][:1].islower():
        start -= 1
    surname = " ".join(words[start:])
    initials = "".join(w if w.isascii() and w.isupper() and w.isalpha() else w[0] for w in words[:start])
    return [name, (initials + " " + surname).strip(), surname]


def fall_of_wickets_names(words):
    """The names on the line above the fall of wickets' overs ("3.4 ov"), by wicket column."""
    overs = [w for w in words if w[4] == "ov"]
    if not overs:
        return {}
    line = min(w[3] for w in overs)
    names = collections.defaultdict(list)
    for x0, y0, x1, y1, text in sorted(words):
        if line - 3.2 < y1 < line - 1 and x0 < max(w[2] for w in overs) + FOW_COLUMN_MM:
            names[int((x0 - FOW_LEFT_MM) // FOW_COLUMN_MM) + 1].append(text)
    return {column: " ".join(parts) for column, parts in names.items()}


def allowed_forms(batter, side):
    """The forms of his name no other player of the side shares, whole first."""
    forms = name_forms(batter)
    others = [name_forms(other) for other in side if other and other != batter]
    return [forms[0]] + [f for level, f in enumerate(forms) if level > 0 and all(o[level] != f for o in others)]


def check_fall_of_wickets(name, model, innings, shown):
    problems = []
    wickets = {f["Wicket"]: f["FowBatName"] for f in innings["FallOfWickets"] if f["FowBatName"]}
    side = model["TeamSheet1" if innings["InningsHeader"][1].strip() == "1" else "TeamSheet2"][1:]
    batters = {}
    for column, text in sorted(shown.items()):
        batter = wickets.get(column)
        if batter is None:
            continue
        forms = allowed_forms(batter, side)
        cut = text.endswith(ELLIPSIS) and forms[-1].startswith(text[:-1])
        if text not in forms and not cut:
            problems.append("%s innings %d wicket %d: %r for %s" % (name, innings["Number"], column, text, batter))
        if batters.setdefault(text, batter) != batter:
            problems.append("%s innings %d: %r for %s and %s" % (name, innings["Number"], text, batters[text], batter))
    return problems


def check_match(tool, work, path):
    model = json.loads(subprocess.run([tool, "json", path], capture_output=True, check=True).stdout)
    pdf = os.path.join(work, os.path.basename(path) + ".pdf")
    subprocess.run([tool, "pdf", path, "-o", pdf], capture_output=True, check=True)
    pages = boxed_words(pdf)
    words = collections.defaultdict(collections.Counter)
    fall = {}
    for code, page in zip(model["DetailPlan"]["PagePlan"], pages):
        if code <= 3 * PAGE_INNINGS:
            words[(code - 1) % PAGE_INNINGS + 1].update(w[4] for w in page)
        if code <= 2 * PAGE_INNINGS:  # the batting card's page
            fall[(code - 1) % PAGE_INNINGS + 1] = fall_of_wickets_names(page)
    problems = []
    # A knockout's stage and the series' title head every page (the venue goes first).
    details = model.get("BallByBall", {})
    needed = collections.Counter((details.get("EventName", "") + " " + details.get("EventStage", "")).split())
    for number, page in enumerate(pages, 1):
        missing = needed - collections.Counter(w[4].rstrip(",") for w in page)
        if missing:
            problems.append("%s page %d: the header leaves out %s" % (os.path.basename(path), number, " ".join(missing)))
    for innings in model["Innings"]:
        if innings.get("Held") and innings["Number"] in fall:
            problems += check_fall_of_wickets(os.path.basename(path), model, innings, fall[innings["Number"]])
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
        expected = collections.Counter(innings["OverScore"])
        # Penalty runs awarded after the last ball follow the last over's score.
        after = details.get("Innings", [{}] * 4)[innings["Number"] - 1].get("InnPenaltiesAfter", 0) if details else 0
        if after:
            expected.update(["+%d" % after, "pen"])
        missing = expected - words[innings["Number"]]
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

#!/usr/bin/env python3
"""What a score book holds, read back from the detail PDFs of real matches with pdftotext -bbox:
the score after every over of every innings is on the innings' pages, and the penalty runs awarded
after the last ball after it; each fall-of-wickets name
on the detail card is the batter's whole name, his initials and surname or his surname (particles
kept; a shortened form another player of the side shares left out), cut with the ellipsis only
where even the shortest left does not fit, and no two batters of an innings show the same; every page's header holds the event's name and a knockout's stage,
the reserve umpire and the match referee; on the
summary pages each bowling block's headings stand apart (no "ByeLB"), and each innings' page
holds its target (with the method that revised it), its lead where each side bats twice, its
reviews by side, who retired and each over the umpire miscounted. Worked out here from the
match's own data: the running score under the over boxes holds every over in order with its
bowler (numbered as the bowling rows are), its runs and the score after it, and under it the
powerplays and each miscounted over with its umpire; the detail card gives the extras by kind and,
at each fall of wicket, the score of the batter left in.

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


KEYS = ("over", "bowler", "runs", "score")
KEY_RIGHT_MM = 14.5  # the running score's keys end in the margin, its first column starts after


def shown_innings(data):
    """The innings as the sheet numbers them: the match's own, then super overs, four at most."""
    innings = data.get("innings", [])
    return ([inn for inn in innings if not inn.get("super_over")] + [inn for inn in innings if inn.get("super_over")])[:4]


def legal(delivery):
    extras = delivery.get("extras", {})
    return "wides" not in extras and "noballs" not in extras


def running_score(inn):
    """Each over's number, bowlers (by the order they came on in the innings) and runs."""
    positions, overs = [], []
    for number, over in enumerate(inn.get("overs", []), 1):
        bowlers = []
        for d in over["deliveries"]:
            if d["bowler"] not in positions:
                positions.append(d["bowler"])
            if d["bowler"] not in bowlers:
                bowlers.append(d["bowler"])
        overs.append((str(number), "/".join(str(positions.index(b) + 1) for b in bowlers),
                      str(sum(d["runs"]["total"] for d in over["deliveries"]))))
    return overs


def notes(inn):
    """The powerplays and the miscounted overs as the running score notes them."""
    found = []
    spans = ["%g-%g%s" % (p["from"], p["to"], " " + p["type"] if p.get("type") else "") for p in inn.get("powerplays", [])]
    if spans:
        found.append(("Powerplays: " if len(spans) > 1 else "Powerplay: ") + ", ".join(spans))
    miscounted = inn.get("miscounted_overs", {})
    for over in inn.get("overs", []):
        entry = miscounted.get(str(over["over"]))
        if entry is not None and over["deliveries"]:
            balls = sum(1 for d in over["deliveries"] if legal(d))
            found.append("Over %d: %d-ball over%s" % (over["over"] + 1, balls,
                                                       ", umpire " + entry["umpire"] if entry.get("umpire") else ""))
    return found


def extras_by_kind(inn):
    kinds = collections.Counter()
    for over in inn.get("overs", []):
        for d in over["deliveries"]:
            kinds.update(d.get("extras", {}))
    shown = [(k, kinds[key]) for k, key in (("b", "byes"), ("lb", "legbyes"), ("w", "wides"), ("nb", "noballs"))
             if kinds[key]]
    return [", ".join("%s %d" % kr for kr in shown), " ".join("%s%d" % kr for kr in shown)] if shown else []


def left_in_scores(inn):
    """At each wicket (a retirement too), the runs of the batter left in, starred."""
    runs, crease, found = collections.Counter(), [], collections.Counter()
    for over in inn.get("overs", []):
        for d in over["deliveries"]:
            for name in [n for n in crease if n not in (d["batter"], d["non_striker"])]:
                other = [n for n in crease if n != name]
                if other:
                    found["%d*" % runs[other[0]]] += 1
            crease = [d["batter"], d["non_striker"]]
            runs[d["batter"]] += d["runs"]["batter"]
            for w in d.get("wickets", []):
                other = [n for n in crease if n != w["player_out"]]
                if other and len(other) < len(crease):
                    found["%d*" % runs[other[0]]] += 1
                crease = other
    return found


def running_lines(page):
    """The running score's lines as read back, key by key: the words of each line from its first
    column to the totals' columns, group after group."""
    lines = collections.defaultdict(list)
    for x0, y0, x1, y1, text in sorted(page, key=lambda w: w[3]):
        if text in KEYS and abs(x1 - KEY_RIGHT_MM) < 0.3:
            row = sorted((w for w in page if abs(w[3] - y1) < 0.2 and KEY_RIGHT_MM < w[0] < 143), key=lambda w: w[0])
            lines[text] += [w[4] for w in row]
    return lines


def in_order(words, phrase):
    """Whether the phrase's words stand one after another among the page's words."""
    wanted = phrase.split()
    return any(words[k:k + len(wanted)] == wanted for k in range(len(words) - len(wanted) + 1))


def check_own_figures(name, data, pages_of, model):
    problems = []
    for number, inn in enumerate(shown_innings(data), 1):
        pages = pages_of.get(number, [])
        if not pages:
            continue
        words = [w[4] for page in pages for w in page]
        lines = collections.defaultdict(list)
        for page in pages:
            for key, found in running_lines(page).items():
                lines[key] += found
        expected = running_score(inn)
        scores = [s for s in lines["score"] if s not in ("pen",) and not s.startswith("+")]
        model_scores = next(i["OverScore"] for i in model["Innings"] if i["Number"] == number)
        shown = list(zip(lines["over"], lines["bowler"], lines["runs"])), scores
        if shown != (expected, model_scores[:len(expected)]):
            problems.append("%s innings %d: running score reads %s, not %s" % (name, number, shown[0][:3], expected[:3]))
        for note in notes(inn):
            if not in_order(words, note):
                problems.append("%s innings %d: no note %r" % (name, number, note))
        kinds = extras_by_kind(inn)
        if kinds and not any(in_order(words, k) for k in kinds):
            problems.append("%s innings %d: no extras by kind %r" % (name, number, kinds[0]))
        missing = left_in_scores(inn) - collections.Counter(words)
        if missing:
            problems.append("%s innings %d: left-in scores not on the card: %s" % (name, number, " ".join(missing)))
    return problems


def innings_runs(innings):
    penalties = innings.get("penalty_runs", {})
    return (penalties.get("pre", 0) + penalties.get("post", 0) +
            sum(d["runs"]["total"] for o in innings.get("overs", []) for d in o["deliveries"]))


def chase_words(source):
    """The words each innings' summary page must hold, in the order the sheet shows the innings:
    the target, the lead at the innings' end where each side bats twice, the reviews by side."""
    info, played = source["info"], source["innings"]
    shown = [i for i in played if not i.get("super_over")] + [i for i in played if i.get("super_over")]
    shown = shown[:PAGE_INNINGS]
    supers = [k for k, i in enumerate(shown) if i.get("super_over")]
    twice = not supers and (len(shown) > 2 or info.get("match_type") in ("Test", "MDM"))
    method = info.get("outcome", {}).get("method")
    words = []
    for k, innings in enumerate(shown):
        ahead = sum(innings_runs(i) * (1 if i["team"] == innings["team"] else -1) for i in shown[:k + 1])
        target = innings.get("target", {}).get("runs", 0)
        found = ["Target", str(target)] + (["(%s)" % method] if method else []) if target else []
        if not target and k in supers[1::2] and supers.index(k) > 0 and k - 1 in supers:
            target = innings_runs(shown[k - 1]) + 1
            found = ["Target", str(target)]
        if not target and twice and k == 3:
            behind = innings_runs(innings) - ahead
            if behind >= 0:
                target = behind + 1
                found = ["Target", str(target)]
        if not target and twice and k > 0:
            found += ["lead", "by", str(ahead)] if ahead > 0 else ["trail", "by", str(-ahead)] if ahead < 0 \
                else ["scores", "level"]
        # Who retired not out (a wicket of that kind, or a batter's role taken by another), and at
        # what score where the wicket gives it; each over the umpire miscounted.
        score, retired = innings.get("penalty_runs", {}).get("pre", 0), []
        overs = innings.get("overs", [])
        miscounted = innings.get("miscounted_overs", {})
        for over in overs:
            for d in over["deliveries"]:
                score += d["runs"]["total"]
                for w in d.get("wickets", []):
                    if w["kind"] in ("retired hurt", "retired not out"):
                        retired += w["player_out"].split() + [str(score)]
                for r in d.get("replacements", {}).get("role", []):
                    if r.get("role") == "batter" and r.get("out"):
                        retired += r["out"].split()
            key = str(over["over"])
            if key in miscounted and over["deliveries"]:
                legal = sum(1 for d in over["deliveries"] if not set(d.get("extras", {})) & {"wides", "noballs"})
                umpire = miscounted[key].get("umpire", "") if isinstance(miscounted[key], dict) else ""
                found += ["Miscounted:", "over", str(over["over"] + 1), "of", str(legal), "balls"] + umpire.split()
        found += ["Retired:"] + retired if retired else []
        sides = collections.OrderedDict([(innings["team"], [0, 0, 0])])
        for over in innings.get("overs", []):
            for d in over["deliveries"]:
                if "review" in d:
                    counts = sides.setdefault(d["review"].get("by", ""), [0, 0, 0])
                    counts[0] += 1
                    counts[1] += d["review"].get("decision") == "upheld"
                    counts[2] += d["review"].get("decision") == "struck down"
        if any(c[0] for c in sides.values()):
            found.append("Reviews:")
        for side, (taken, upheld, struck) in sides.items():
            if taken:
                found += side.split() + [str(taken)]
                found += [str(upheld), "upheld"] if upheld else []
                found += [str(struck), "struck", "down"] if struck else []
        words.append(found)
    return words


def page_words_without_punctuation(page):
    return collections.Counter(w.strip(",();") for w in page if w.strip(",();"))


def check_match(tool, work, path):
    model = json.loads(subprocess.run([tool, "json", path], capture_output=True, check=True).stdout)
    pdf = os.path.join(work, os.path.basename(path) + ".pdf")
    subprocess.run([tool, "pdf", path, "-o", pdf], capture_output=True, check=True)
    pages = boxed_words(pdf)
    words = collections.defaultdict(collections.Counter)
    fall = {}
    pages_of = collections.defaultdict(list)
    for code, page in zip(model["DetailPlan"]["PagePlan"], pages):
        if code <= 3 * PAGE_INNINGS:
            words[(code - 1) % PAGE_INNINGS + 1].update(w[4] for w in page)
            pages_of[(code - 1) % PAGE_INNINGS + 1].append(page)
        if code <= 2 * PAGE_INNINGS:  # the batting card's page
            fall[(code - 1) % PAGE_INNINGS + 1] = fall_of_wickets_names(page)
    with open(path, encoding="utf-8") as f:
        problems = check_own_figures(os.path.basename(path), json.load(f), pages_of, model)
    # A knockout's stage and the series' title head every page (the venue goes first).
    details = model.get("BallByBall", {})
    with open(path, encoding="utf-8") as f:
        source = json.load(f)
    officials = source["info"].get("officials", {})
    people = officials.get("reserve_umpires", []) + officials.get("match_referees", [])
    header = " ".join([details.get("EventName", ""), details.get("EventStage", "")] + people)
    header += " referee" if officials.get("match_referees") else ""
    needed = collections.Counter(header.split())
    for number, page in enumerate(pages, 1):
        missing = needed - collections.Counter(w[4].rstrip(",;") for w in page)
        if missing:
            problems.append("%s page %d: the header leaves out %s" % (os.path.basename(path), number, " ".join(missing)))
    for innings in model["Innings"]:
        if innings.get("Held") and innings["Number"] in fall:
            problems += check_fall_of_wickets(os.path.basename(path), model, innings, fall[innings["Number"]])
    summary = os.path.join(work, os.path.basename(path) + "-summary.pdf")
    subprocess.run([tool, "pdf", "--summary", path, "-o", summary], capture_output=True, check=True)
    chase = chase_words(source)
    for number, page in enumerate(page_words(summary), 1):
        counts = collections.Counter(page)
        expected = collections.Counter(w.strip(",();") for k in (2 * number - 2, 2 * number - 1)
                                       if k < len(chase) for w in chase[k])
        missing = expected - page_words_without_punctuation(page)
        if missing:
            problems.append("%s summary page %d: the chase or reviews leave out %s" %
                            (os.path.basename(path), number, " ".join(missing)))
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

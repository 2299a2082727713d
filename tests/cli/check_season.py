#!/usr/bin/python3
"""stumpline season held against an independent computation from the Cricsheet JSON: for every player
(by registry id) of the real matches, every column of the batting, bowling and fielding tables, and
the Matches table; the same with --team, --season, --event, --format and --gender, and on several
threads; matches given twice, renamed or in another revision counted once; a filter that leaves no
match refused; a batter who retires hurt and comes back; the workbook's tables, filters, widths and
cell types as openpyxl reads them; the handheld files of six of the matches; the tables as a PDF,
read back by pdftotext.

usage: check_season.py STUMPLINE MATCHES_FOLDER CORPUS_FOLDER|"" WORK_FOLDER
"""
import collections
import copy
import datetime
import glob
import json
import os
import shutil
import subprocess
import sys

import openpyxl
import real_matches

stumpline, matches, corpus, work = sys.argv[1:5]
folder = real_matches.gather(matches, corpus, work)
failures = []

NOT_OUT = {"retired hurt", "retired not out"}
# A catch or stumping is the first named fielder's; a run out every named fielder's.
FIELDING = {"caught": "catches", "caught and bowled": "catches", "stumped": "stumpings", "run out": "run_outs"}
BOWLERS = {"bowled", "caught", "caught and bowled", "lbw", "stumped", "hit wicket"}
FORMATS = {"Test": "Test", "ODI": "ODI", "MDM": "multi-day", "ODM": "one-day"}


def format_of(info):
    if info["match_type"] in ("T20", "IT20"):
        return "Hundred" if info.get("balls_per_over", 6) == 5 else "T20"
    return FORMATS.get(info["match_type"], info["match_type"])


def better(best, wickets, runs):
    """Figures become the best with more wickets, or as many for fewer runs."""
    return best is None or (wickets, -runs) > (best[0], -best[1])


def kept(info, team, season, event, fmt, gender):
    return ((not team or team in info["teams"]) and (not season or str(info.get("season")) == season)
            and (not event or info.get("event", {}).get("name") == event)
            and (not fmt or format_of(info).lower() == fmt.lower()) and (not gender or info["gender"] == gender))


def add_innings(figures, people, innings, batting, bowling):
    batted, out, scored = set(), collections.Counter(), collections.Counter()
    spells = collections.defaultdict(lambda: [0, 0])  # bowler -> wickets, runs of this innings
    # An over the umpire miscounted counts the balls bowled in it, as every other.
    for over in innings.get("overs", []):
        for d in over["deliveries"]:
            extras = d.get("extras", {})
            batter, bowler = people[d["batter"]], people[d["bowler"]]
            batted.update([batter, people[d["non_striker"]]])
            if batting:
                figures[batter]["runs"] += d["runs"]["batter"]
                scored[batter] += d["runs"]["batter"]
                figures[batter]["balls"] += 0 if "wides" in extras else 1
                boundary = not d["runs"].get("non_boundary")
                figures[batter]["fours"] += 1 if boundary and d["runs"]["batter"] == 4 else 0
                figures[batter]["sixes"] += 1 if boundary and d["runs"]["batter"] == 6 else 0
            if bowling:
                conceded = d["runs"]["batter"] + extras.get("wides", 0) + extras.get("noballs", 0)
                figures[bowler]["conceded"] += conceded
                figures[bowler]["bowled"] += 0 if "wides" in extras or "noballs" in extras else 1
                spells[bowler][1] += conceded
            for w in d.get("wickets", []):
                batted.add(people[w["player_out"]])
                fielders = [f["name"] for f in w.get("fielders", []) if "name" in f]
                if w["kind"] == "caught and bowled":
                    fielders = [d["bowler"]]
                credit = FIELDING.get(w["kind"])
                for fielder in fielders if w["kind"] == "run out" else fielders[:1]:
                    if bowling and credit and fielder in people:
                        figures[people[fielder]][credit] += 1
                if w["kind"] not in NOT_OUT:
                    out[people[w["player_out"]]] += 1
                if bowling and w["kind"] in BOWLERS:
                    figures[bowler]["wickets"] += 1
                    spells[bowler][0] += 1
    if batting:
        for player in batted:
            figures[player]["innings"] += 1
            figures[player]["not_outs"] += 0 if out[player] else 1
            f, runs, not_out = figures[player], scored[player], not out[player]
            f["hundreds"] += runs >= 100
            f["fifties"] += 50 <= runs < 100
            f["ducks"] += runs == 0 and not not_out
            # His highest: more runs, or as many not out.
            if "highest" not in f or (runs, not_out) > (f["highest"], f["highest_not_out"]):
                f["highest"], f["highest_not_out"] = runs, not_out
    return spells


def expected(source, team=None, season=None, event=None, fmt=None, gender=None):
    """Each player's figures by registry id and the matches taken, straight from the ball-by-ball data."""
    figures = collections.defaultdict(collections.Counter)
    best = {}  # (player, "innings" or "match") -> (wickets, runs)
    taken = []
    for path in sorted(glob.glob(os.path.join(source, "*.json"))):
        with open(path) as f:
            data = json.load(f)
        info = data["info"]
        if not kept(info, team, season, event, fmt, gender):
            continue
        taken.append((os.path.basename(path)[:-5], info))
        people = info["registry"]["people"]
        for side, names in info["players"].items():
            if team and side != team:
                continue
            for name in names:
                figures[people[name]]["matches"] += 1
        match = collections.defaultdict(lambda: [0, 0])
        for innings in data["innings"]:
            if innings.get("super_over"):
                continue
            batting = not team or innings["team"] == team
            bowling = not team or innings["team"] != team
            spells = add_innings(figures, people, innings, batting, bowling)
            for bowler, (wickets, runs) in spells.items():
                figures[bowler]["bowling_innings"] += 1
                figures[bowler]["four_wickets"] += wickets == 4
                figures[bowler]["five_wickets"] += wickets >= 5
                if better(best.get((bowler, "innings")), wickets, runs):
                    best[bowler, "innings"] = (wickets, runs)
                match[bowler][0] += wickets
                match[bowler][1] += runs
        for bowler, (wickets, runs) in match.items():
            figures[bowler]["ten_wickets"] += wickets >= 10
            if better(best.get((bowler, "match")), wickets, runs):
                best[bowler, "match"] = (wickets, runs)
    return figures, best, taken


def sheet_rows(book, name):
    sheet = book[name]
    header = [c.value for c in sheet[1]]
    return [dict(zip(header, (c.value for c in row))) for row in sheet.iter_rows(min_row=2)]


def close(a, b):
    return (a is None and b is None) or (a is not None and b is not None and abs(a - b) < 1e-9)


def ratio(value, by, scale=1):
    return scale * value / by if by else None


def best_text(best, player, kind):
    figures = best.get((player, kind))
    return "%d/%d" % figures if figures else None


def compare(label, player, what, got, want):
    for key in want:
        ok = close(got.get(key), want[key]) if isinstance(want[key], float) else got.get(key) == want[key]
        if not ok:
            failures.append("%s: %s %s %s: %r, wanted %r" % (label, player, what, key, got.get(key), want[key]))


def check_players(label, book, figures, best):
    batting = {r["player_id"]: r for r in sheet_rows(book, "Batting averages")}
    bowling = {r["player_id"]: r for r in sheet_rows(book, "Bowling averages")}
    fielding = {r["player_id"]: r for r in sheet_rows(book, "Fielding")}
    if set(batting) != {p for p, f in figures.items() if f["matches"]}:
        failures.append("%s: the batting sheet's players differ" % label)
    for player, f in figures.items():
        if player not in batting:
            continue
        dismissals = f["innings"] - f["not_outs"]
        highest = None if "highest" not in f else "%d%s" % (f["highest"], "*" if f["highest_not_out"] else "")
        compare(label, player, "batting", batting[player], {
            "matches": f["matches"], "innings": f["innings"], "not_outs": f["not_outs"], "runs": f["runs"],
            "balls": f["balls"], "average": ratio(f["runs"], dismissals), "strike_rate": ratio(f["runs"], f["balls"], 100),
            "highest": highest, "highest_runs": f.get("highest"), "hundreds": f["hundreds"], "fifties": f["fifties"],
            "ducks": f["ducks"], "fours": f["fours"], "sixes": f["sixes"]})
        compare(label, player, "fielding", fielding.get(player, {}), {
            "matches": f["matches"], "catches": f["catches"], "stumpings": f["stumpings"], "run_outs": f["run_outs"],
            "dismissals": f["catches"] + f["stumpings"] + f["run_outs"]})
        if f["bowled"] or f["conceded"]:
            balls = f["bowled"]
            compare(label, player, "bowling", bowling.get(player, {}), {
                "matches": f["matches"], "innings": f["bowling_innings"], "balls": balls,
                "overs": "%d" % (balls // 6) + (".%d" % (balls % 6) if balls % 6 else ""), "runs": f["conceded"],
                "wickets": f["wickets"], "average": ratio(f["conceded"], f["wickets"]),
                "economy": ratio(f["conceded"], balls, 6), "strike_rate": ratio(balls, f["wickets"]),
                "best": best_text(best, player, "innings"), "best_match": best_text(best, player, "match"),
                "four_wickets": f["four_wickets"], "five_wickets": f["five_wickets"], "ten_wickets": f["ten_wickets"]})


def check_matches(label, book, taken):
    rows = sheet_rows(book, "Matches")
    if len(rows) != len(taken):
        failures.append("%s: %d matches listed, %d wanted" % (label, len(rows), len(taken)))
        return
    for row, (name, info) in zip(rows, taken):
        want = {"match_id": int(name) if name.isdigit() else name,
                "date": datetime.datetime.fromisoformat(info["dates"][0]), "format": format_of(info),
                "match_type": info["match_type"], "gender": info["gender"], "venue": info["venue"],
                "team1": info["teams"][0], "team2": info["teams"][1], "event": info.get("event", {}).get("name")}
        compare(label, name, "listed", row, want)


def run_season(label, inputs, args):
    workbook = os.path.join(work, label + ".xlsx")
    done = subprocess.run([stumpline, "season", *inputs, "-o", workbook, *args], capture_output=True, text=True)
    return workbook, done


def check(label, args, source=folder, inputs=None, **filters):
    workbook, done = run_season(label, inputs or [source], args)
    if done.returncode != 0:
        failures.append("%s: exit %d %r" % (label, done.returncode, done.stderr[:300]))
        return None
    figures, best, taken = expected(source, **filters)
    if not taken:
        failures.append("%s: the filter keeps no match to check" % label)
    book = openpyxl.load_workbook(workbook, read_only=True)
    check_players(label, book, figures, best)
    check_matches(label, book, taken)
    given = len(os.listdir(source)) * (len(inputs) if inputs else 1)
    counts = "%d matches: %d counted, %d repeats left out, %d left out by the filters, 0 failed" % (
        given, len(taken), given - len(os.listdir(source)), len(os.listdir(source)) - len(taken))
    if given > 1 and counts not in done.stderr.splitlines():
        failures.append("%s: the closing line is not %r: %r" % (label, counts, done.stderr[-300:]))
    return workbook


def cells(path):
    return [[tuple(c.value for c in row) for row in sheet.iter_rows()]
            for sheet in openpyxl.load_workbook(path, read_only=True)]


check("all", ["-j", "1"])
# Worker threads hand their matches' figures on: the same workbook as from one thread.
check("all-workers", ["-j", "4"])
if cells(os.path.join(work, "all.xlsx")) != cells(os.path.join(work, "all-workers.xlsx")):
    failures.append("-j 4 gives other figures than -j 1")
for label, args, filters in [
        ("team", ["--team", "England"], {"team": "England"}),
        ("season", ["--season", "2019"], {"season": "2019"}),
        ("event", ["--event", "World Cup"], {"event": "World Cup"}),
        ("t20-women", ["--format", "t20", "--gender", "female"], {"fmt": "T20", "gender": "female"}),
        ("hundred", ["--format", "Hundred"], {"fmt": "Hundred"}),
        ("odi-england", ["--format", "ODI", "--team", "England"], {"fmt": "ODI", "team": "England"}),
        ("multi-day", ["--format", "multi-day"], {"fmt": "multi-day"}),
        ("men", ["--gender", "male"], {"gender": "male"})]:
    check(label, args, **filters)

# Given twice, the matches count once: the closing line says how many were left out.
check("twice", ["-j", "4"], inputs=[folder, folder])
if cells(os.path.join(work, "all.xlsx")) != cells(os.path.join(work, "twice.xlsx")):
    failures.append("the matches given twice give other figures than once")
# A match under another name (the same bytes) and another revision of one (the same Cricsheet id).
again = os.path.join(work, "again")
os.makedirs(again)
numbered = sorted(f for f in os.listdir(folder) if f[:-5].isdigit())
shutil.copy(os.path.join(folder, numbered[0]), os.path.join(again, "renamed.json"))
with open(os.path.join(folder, numbered[1]), "rb") as f:
    open(os.path.join(again, numbered[1]), "wb").write(f.read() + b"\n")
workbook, done = run_season("again", [folder, again], [])
line = "%d matches: %d counted, 2 repeats left out, 0 left out by the filters, 0 failed" % (
    len(os.listdir(folder)) + 2, len(os.listdir(folder)))
if done.returncode != 0 or line not in done.stderr.splitlines() or cells(workbook) != cells(os.path.join(work, "all.xlsx")):
    failures.append("a renamed match and a revision: exit %d, %r" % (done.returncode, done.stderr[-300:]))

# A filter that leaves no match writes nothing and says which filter it was.
for args in (["--team", "englnd"], ["--event", "world cup", "--gender", "female"]):
    workbook, done = run_season("none", [folder], args)
    given = " ".join('%s "%s"' % (args[k], args[k + 1]) for k in range(0, len(args), 2))
    said = ["stumpline: %s: Not written: no match is left by %s." % (workbook, given),
            "%d matches: 0 counted, 0 repeats left out, %d left out by the filters, 0 failed" % (
                len(os.listdir(folder)), len(os.listdir(folder)))]
    if done.returncode != 1 or done.stderr.splitlines() != said or os.path.exists(workbook):
        failures.append("%r: exit %d, %r, written %s" % (args, done.returncode, done.stderr, os.path.exists(workbook)))
done = subprocess.run([stumpline, "season", folder, "-o", os.path.join(work, "x.xlsx"), "--format", "T10"],
                      capture_output=True, text=True)
if done.returncode != 2 or "the format must be Test, ODI, T20, Hundred, multi-day or one-day, not \"T10\"" not in done.stderr:
    failures.append("--format T10: exit %d, %r" % (done.returncode, done.stderr))


def retired_and_back(data):
    """The match with its first opener retiring hurt after three overs and coming back, into the place
    of the batter who came in after the next wicket; a player who did not bat stands in meanwhile."""
    innings = data["innings"][0]
    team = data["info"]["players"][innings["team"]]
    deliveries = [d for over in innings["overs"] for d in over["deliveries"]]
    at = len(innings["overs"][0]["deliveries"]) + len(innings["overs"][1]["deliveries"]) + \
        len(innings["overs"][2]["deliveries"]) - 1
    retired = deliveries[at]["batter"]
    batted = {d[k] for d in deliveries for k in ("batter", "non_striker")}
    stand_in = [p for p in team if p not in batted][0]
    later = next(k for k in range(at + 1, len(deliveries)) if deliveries[k].get("wickets"))
    newcomer = next(d[k] for d in deliveries[later + 1:] for k in ("batter", "non_striker") if d[k] not in
                    {x[j] for x in deliveries[:later + 1] for j in ("batter", "non_striker")})
    deliveries[at].setdefault("wickets", []).append({"player_out": retired, "kind": "retired hurt"})
    names = {retired: stand_in, newcomer: retired}
    for d in deliveries[at + 1:]:
        for k in ("batter", "non_striker"):
            d[k] = names.get(d[k], d[k])
        for w in d.get("wickets", []):
            w["player_out"] = names.get(w["player_out"], w["player_out"])
    return data, data["info"]["registry"]["people"][retired]


fixture = os.path.join(work, "retired")
os.makedirs(fixture)
with open(os.path.join(matches, "t20-1239540.json")) as f:
    data, back = retired_and_back(json.load(f))
with open(os.path.join(fixture, "retired-and-back.json"), "w") as f:
    json.dump(data, f)
workbook = check("retired-and-back", [], source=fixture)
if workbook:
    row = [r for r in sheet_rows(openpyxl.load_workbook(workbook, read_only=True), "Batting averages")
           if r["player_id"] == back]
    if not row or row[0]["innings"] != 1:
        failures.append("the batter who came back: %r" % row)

# The workbook as a spreadsheet shows it: a table with filters over each sheet's rows, the headings
# kept in view and printed on every page, one page wide, widths set, figures as numbers.
book = openpyxl.load_workbook(os.path.join(work, "all.xlsx"))
for sheet in book:
    tables = list(sheet.tables.values())
    ref = "A1:%s%d" % (openpyxl.utils.get_column_letter(sheet.max_column), sheet.max_row)
    widths = [sheet.column_dimensions[openpyxl.utils.get_column_letter(c)].width for c in range(1, sheet.max_column + 1)]
    if len(tables) != 1 or tables[0].ref != ref or tables[0].autoFilter is None or tables[0].autoFilter.ref != ref:
        failures.append("%s: tables %r, wanted one over %s with filters" % (sheet.title, [t.ref for t in tables], ref))
    if sheet.freeze_panes != "A2" or sheet.print_title_rows != "$1:$1":
        failures.append("%s: frozen at %r, titles %r" % (sheet.title, sheet.freeze_panes, sheet.print_title_rows))
    if not sheet.sheet_properties.pageSetUpPr.fitToPage or sheet.page_setup.fitToHeight != 0:
        failures.append("%s: not fitted one page wide" % sheet.title)
    if any(not w or w < 6 for w in widths):
        failures.append("%s: column widths %r" % (sheet.title, widths))
TYPES = {"Batting averages": {"matches": int, "runs": int, "balls": int, "highest": str, "highest_runs": int},
         "Bowling averages": {"balls": int, "overs": str, "wickets": int, "economy": float},
         "Fielding": {"matches": int, "dismissals": int},
         "Matches": {"match_id": int, "date": datetime.datetime}}
for name, types in TYPES.items():
    row = sheet_rows(book, name)[0]
    for column, kind in types.items():
        if not isinstance(row[column], kind):
            failures.append("%s: %s is %r, not %s" % (name, column, row[column], kind.__name__))

# The tables on A4, sorted: the top scorer and the top fielder of the workbook head their tables.
pdf = os.path.join(work, "season.pdf")
done = subprocess.run([stumpline, "season", folder, "-o", pdf, "--team", "England"], capture_output=True)
text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
book = openpyxl.load_workbook(os.path.join(work, "team.xlsx"), read_only=True)
pages = text.split("\f")
if done.returncode != 0 or "Batting averages" not in pages[0] or "team: England" not in pages[0]:
    failures.append("pdf: exit %d, first page %r" % (done.returncode, pages[0][:200]))
for title, sheet in (("Batting averages", "Batting averages"), ("Bowling averages", "Bowling averages"),
                     ("Fielding", "Fielding")):
    top = sheet_rows(book, sheet)[0]
    page = next((p for p in pages if p.lstrip().startswith(title)), "")
    lines = page.splitlines()
    if not any(line.startswith("Player") and following.startswith(top["player"] + " ")
               for line, following in zip(lines, lines[1:])):
        failures.append("pdf: %s does not head the %s table" % (top["player"], title))

# The handheld files made from six of the matches give their players the same figures; they
# know no registry ids, so their players go by name.
handheld = sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(matches)), "*.pdb")))
originals = os.path.join(work, "originals")
os.makedirs(originals)
for pdb in handheld:
    shutil.copy(os.path.join(matches, os.path.basename(pdb)[:-4] + ".json"), originals)
for name, folder_or_files in (("handheld", handheld), ("originals", [originals])):
    subprocess.run([stumpline, "season", *folder_or_files, "-o", os.path.join(work, name + ".xlsx")], check=True)


def by_name(path, sheet):
    # A handheld file cannot mark a four or six that was run rather than hit to the boundary, so
    # boundaries are not compared; nor name a run out's second fielder, so run-outs are not either.
    rows = sheet_rows(openpyxl.load_workbook(path, read_only=True), sheet)
    left = ("player_id", "fours", "sixes", "run_outs", "dismissals")
    return {r["player"]: {k: v for k, v in r.items() if k not in left} for r in rows}


for sheet in ("Batting averages", "Bowling averages", "Fielding"):
    a, b = by_name(os.path.join(work, "handheld.xlsx"), sheet), by_name(os.path.join(work, "originals.xlsx"), sheet)
    if not handheld or a != b:
        failures.append("%s: the handheld files differ from their JSON: %r" % (
            sheet, [(k, a[k], b.get(k)) for k in a if a[k] != b.get(k)][:2]))

# A handheld match's day is the scorer's own words, as the loaded match holds them.
for row in sheet_rows(openpyxl.load_workbook(os.path.join(work, "handheld.xlsx"), read_only=True), "Matches"):
    pdb = os.path.join(os.path.dirname(os.path.abspath(matches)), row["match_id"] + ".pdb")
    loaded = json.loads(subprocess.run([stumpline, "json", pdb], capture_output=True, check=True).stdout)
    if not row["date"] or row["date"] != loaded["MatchInfo"][5]:
        failures.append("handheld %s: date %r, the match's %r" % (row["match_id"], row["date"], loaded["MatchInfo"][5]))

for failure in failures[:40]:
    print("FAIL:", failure)
print("%d matches; %d failures" % (len(os.listdir(folder)), len(failures)))
sys.exit(1 if failures else 0)

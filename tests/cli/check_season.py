#!/usr/bin/python3
"""stumpline season held against an independent computation from the Cricsheet JSON: for every player
(by registry id) of the real matches, runs, innings, not outs, average, balls faced, wickets, runs
conceded, balls bowled and economy, catches, stumpings and run-outs; the same with --team,
--season and --event, and on several threads; the handheld files of six of them; the tables as a
PDF, read back by pdftotext.

usage: check_season.py STUMPLINE MATCHES_FOLDER CORPUS_FOLDER|"" WORK_FOLDER
"""
import collections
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
# A dismissal is the first named fielder's; the sheet names one.
FIELDING = {"caught": "catches", "caught and bowled": "catches", "stumped": "stumpings", "run out": "run_outs"}
BOWLERS = {"bowled", "caught", "caught and bowled", "lbw", "stumped", "hit wicket"}


def expected(team=None, season=None, event=None):
    """Each player's figures by registry id, straight from the ball-by-ball data."""
    figures = collections.defaultdict(lambda: collections.Counter())
    taken = 0
    for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
        with open(path) as f:
            info_and_innings = json.load(f)
        info = info_and_innings["info"]
        if team and team not in info["teams"]:
            continue
        if season and str(info.get("season")) != season:
            continue
        if event and info.get("event", {}).get("name") != event:
            continue
        taken += 1
        people = info["registry"]["people"]
        for side, names in info["players"].items():
            if team and side != team:
                continue
            for name in names:
                figures[people[name]]["matches"] += 1
        for innings in info_and_innings["innings"]:
            if innings.get("super_over"):
                continue
            batting = not team or innings["team"] == team
            bowling = not team or innings["team"] != team
            batted, out = set(), collections.Counter()
            overs = innings.get("overs", [])
            miscounted = innings.get("miscounted_overs", {})
            for over in overs:
                # An over the umpire miscounted is a whole over for its last bowler (but for the
                # innings' last, unfinished over), as the sheet counts it.
                if bowling and str(over["over"]) in miscounted and over is not overs[-1]:
                    legal = sum(1 for d in over["deliveries"] if not {"wides", "noballs"} & d.get("extras", {}).keys())
                    figures[people[over["deliveries"][-1]["bowler"]]]["bowled"] += info.get("balls_per_over", 6) - legal
                for d in over["deliveries"]:
                    extras = d.get("extras", {})
                    batter, bowler = people[d["batter"]], people[d["bowler"]]
                    batted.update([batter, people[d["non_striker"]]])
                    if batting:
                        figures[batter]["runs"] += d["runs"]["batter"]
                        figures[batter]["balls"] += 0 if "wides" in extras else 1
                    if bowling:
                        figures[bowler]["conceded"] += d["runs"]["batter"] + extras.get("wides", 0) + extras.get("noballs", 0)
                        figures[bowler]["bowled"] += 0 if "wides" in extras or "noballs" in extras else 1
                    for w in d.get("wickets", []):
                        batted.add(people[w["player_out"]])
                        fielders = [f["name"] for f in w.get("fielders", []) if "name" in f]
                        if w["kind"] == "caught and bowled":
                            fielders = [d["bowler"]]
                        credit = FIELDING.get(w["kind"])
                        if bowling and credit and fielders and fielders[0] in people:
                            figures[people[fielders[0]]][credit] += 1
                        if w["kind"] not in NOT_OUT:
                            out[people[w["player_out"]]] += 1
                        if bowling and w["kind"] in BOWLERS:
                            figures[bowler]["wickets"] += 1
            if batting:
                for player in batted:
                    figures[player]["innings"] += 1
                    figures[player]["not_outs"] += 0 if out[player] else 1
    return figures, taken


def sheet_rows(book, name):
    sheet = book[name]
    header = [c.value for c in sheet[1]]
    return [dict(zip(header, (c.value for c in row))) for row in sheet.iter_rows(min_row=2)]


def close(a, b):
    return (a is None and b is None) or (a is not None and b is not None and abs(a - b) < 1e-9)


def check(label, args, team=None, season=None, event=None):
    workbook = os.path.join(work, label + ".xlsx")
    done = subprocess.run([stumpline, "season", folder, "-o", workbook, *args], capture_output=True)
    if done.returncode != 0:
        failures.append("%s: exit %d %r" % (label, done.returncode, done.stderr[:300]))
        return
    want, taken = expected(team, season, event)
    book = openpyxl.load_workbook(workbook, read_only=True)
    batting = {r["player_id"]: r for r in sheet_rows(book, "Batting averages")}
    bowling = {r["player_id"]: r for r in sheet_rows(book, "Bowling averages")}
    fielding = {r["player_id"]: r for r in sheet_rows(book, "Fielding")}
    if taken == 0:
        failures.append("%s: the filter keeps no match to check" % label)
    if len(sheet_rows(book, "Matches")) != taken:
        failures.append("%s: %d matches listed, %d wanted" % (label, len(sheet_rows(book, "Matches")), taken))
    if set(batting) != {p for p, f in want.items() if f["matches"]}:
        failures.append("%s: the batting sheet's players differ" % label)
    for player, f in want.items():
        bat = batting.get(player)
        if bat is None:
            continue
        dismissals = f["innings"] - f["not_outs"]
        average = f["runs"] / dismissals if dismissals else None
        got = (bat["matches"], bat["innings"], bat["not_outs"], bat["runs"], bat["balls"])
        if got != (f["matches"], f["innings"], f["not_outs"], f["runs"], f["balls"]) or not close(bat["average"], average):
            failures.append("%s: %s %s batting %r average %r, wanted %r average %r" % (
                label, player, bat["player"], got, bat["average"],
                (f["matches"], f["innings"], f["not_outs"], f["runs"], f["balls"]), average))
        field = fielding.get(player, {})
        got = tuple(field.get(k) for k in ("catches", "stumpings", "run_outs"))
        if got != (f["catches"], f["stumpings"], f["run_outs"]):
            failures.append("%s: %s %s fielding %r, wanted %r" % (label, player, bat["player"], got,
                                                                 (f["catches"], f["stumpings"], f["run_outs"])))
        if f["bowled"] or f["conceded"]:
            bowl = bowling.get(player, {})
            economy = 6 * f["conceded"] / f["bowled"] if f["bowled"] else None
            got = (bowl.get("balls"), bowl.get("runs"), bowl.get("wickets"))
            if got != (f["bowled"], f["conceded"], f["wickets"]) or not close(bowl.get("economy"), economy):
                failures.append("%s: %s %s bowling %r economy %r, wanted %r economy %r" % (
                    label, player, bat["player"], got, bowl.get("economy"),
                    (f["bowled"], f["conceded"], f["wickets"]), economy))
    return workbook


check("all", ["-j", "1"])
check("team", ["--team", "England"], team="England")
# Worker processes hand their matches' figures on: the same workbook as from one process.
check("all-workers", ["-j", "4"])


def cells(path):
    return [[tuple(c.value for c in row) for row in sheet.iter_rows()]
            for sheet in openpyxl.load_workbook(path, read_only=True)]


if cells(os.path.join(work, "all.xlsx")) != cells(os.path.join(work, "all-workers.xlsx")):
    failures.append("-j 4 gives other figures than -j 1")
check("season", ["--season", "2019"], season="2019")
check("event", ["--event", "World Cup"], event="World Cup")

# The tables on A4, sorted by runs: the top scorer of the workbook heads the PDF's first page.
pdf = os.path.join(work, "season.pdf")
done = subprocess.run([stumpline, "season", folder, "-o", pdf, "--team", "England"], capture_output=True)
text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
book = openpyxl.load_workbook(os.path.join(work, "team.xlsx"), read_only=True)
top = sheet_rows(book, "Batting averages")[0]
first_page = text.split("\f")[0]
if done.returncode != 0 or "Batting averages" not in first_page or "team: England" not in first_page:
    failures.append("pdf: exit %d, first page %r" % (done.returncode, first_page[:200]))
elif not any(line.startswith("Player") and following.startswith(top["player"] + " ")
                 for line, following in zip(first_page.splitlines(), first_page.splitlines()[1:])):
    failures.append("pdf: the top scorer %s does not head the table" % top["player"])
if "Bowling averages" not in text:
    failures.append("pdf: no bowling averages")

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
    # boundaries are not compared.
    rows = sheet_rows(openpyxl.load_workbook(path, read_only=True), sheet)
    return {r["player"]: {k: v for k, v in r.items() if k not in ("player_id", "fours", "sixes")} for r in rows}


for sheet in ("Batting averages", "Bowling averages", "Fielding"):
    a, b = by_name(os.path.join(work, "handheld.xlsx"), sheet), by_name(os.path.join(work, "originals.xlsx"), sheet)
    if not handheld or a != b:
        failures.append("%s: the handheld files differ from their JSON: %r" % (
            sheet, [(k, a[k], b.get(k)) for k in a if a[k] != b.get(k)][:2]))

for failure in failures[:40]:
    print("FAIL:", failure)
print("%d matches; %d failures" % (len(os.listdir(folder)), len(failures)))
sys.exit(1 if failures else 0)

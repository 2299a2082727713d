#!/usr/bin/python3
"""Every command reads a match through one open: over the samples, the corpus and a few damaged
matches, a match pdf refuses is refused by csv and season in the same words, and a match pdf
accepts gives the same innings in the loaded model (json), in the table of every ball (csv) and
is counted by the season.

usage: one_open.py STUMPLINE SAMPLES_FOLDER CORPUS_FOLDER_OR_EMPTY WORK_FOLDER
"""
import collections
import copy
import csv
import glob
import io
import json
import os
import shutil
import subprocess
import sys

import openpyxl

stumpline, samples, corpus, work = sys.argv[1:5]
stumpline, samples, work = os.path.abspath(stumpline), os.path.abspath(samples), os.path.abspath(work)
shutil.rmtree(work, ignore_errors=True)
inputs = os.path.join(work, "inputs")
os.makedirs(inputs)
failures = []

for match in glob.glob(os.path.join(samples, "*.pdb")) + glob.glob(os.path.join(samples, "matches", "*.json")):
    shutil.copy(match, inputs)
if corpus:
    for match in glob.glob(os.path.join(corpus, "*.json")):
        shutil.copy(match, inputs)

# Damaged matches the open refuses for what they are or for what cannot have happened.
t20 = json.load(open(os.path.join(samples, "matches", "t20-1239540.json"), encoding="utf-8"))


def damaged(name, change):
    match = copy.deepcopy(t20)
    change(match)
    with open(os.path.join(inputs, name), "w", encoding="utf-8") as f:
        json.dump(match, f)


def out_twice(match):  # the batter caught in the 15th over is given out again in the 16th
    match["innings"][0]["overs"][15]["deliveries"][4]["wickets"][0]["player_out"] = "Mohammad Rizwan"


def bowled_off_a_wide(match):
    ball = match["innings"][0]["overs"][2]["deliveries"][0]
    ball["extras"] = {"wides": 1}
    ball["runs"] = {"batter": 0, "extras": 1, "total": 1}
    ball["wickets"] = [{"player_out": ball["batter"], "kind": "bowled"}]


damaged("out-twice.json", out_twice)
damaged("bowled-off-a-wide.json", bowled_off_a_wide)
made = {
    "truncated.json": json.dumps(t20)[:5000].encode(),
    "empty.json": b"",
    "sheet.json": b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\n",
    "page.pdb": b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
    "notes.pdb": b"innings 1: 162 for 6\n",
    "zeros.pdb": b"\0" * 100,
}
for name, data in made.items():
    with open(os.path.join(inputs, name), "wb") as f:
        f.write(data)


def run(*args):
    return subprocess.run([stumpline, *args], capture_output=True, cwd=work)


def said(result):
    """The lines said of each match: {file name: [text, ...]}, the closing count left out."""
    lines = collections.defaultdict(list)
    for line in result.stderr.decode("utf-8", "replace").splitlines():
        if not line.startswith("stumpline: " + inputs + "/"):
            continue
        name, text = line[len("stumpline: " + inputs + "/"):].split(": ", 1)
        lines[name].append(text)
    return lines


names = sorted(os.listdir(inputs))
pdf = run("pdf", inputs, "-o", "pdfs/", "-j", "4")
table = run("csv", inputs, "-o", "balls.csv", "-j", "4")
season = run("season", inputs, "-o", "season.xlsx", "-j", "4")
loaded = run("json", inputs, "-o", "models/", "-j", "4")
pdf_said, csv_said, season_said = said(pdf), said(table), said(season)
refused = [n for n in names if not os.path.exists(os.path.join(work, "pdfs", os.path.splitext(n)[0] + ".pdf"))]
accepted = [n for n in names if n not in refused]

if sorted(refused) != sorted(["bowled-off-a-wide.json", "empty.json", "notes.pdb", "out-twice.json", "page.pdb",
                              "sheet.json", "truncated.json", "zeros.pdb"]):
    failures.append("pdf refused %s" % refused)
for name in refused:
    if not (pdf_said[name] == csv_said[name] == season_said[name]) or len(pdf_said[name]) != 1:
        failures.append("%s: pdf %r, csv %r, season %r" % (name, pdf_said[name], csv_said[name], season_said[name]))
for name, words in [("out-twice.json", "the data contradicts itself at innings 1, ball 15.5"),
                    ("sheet.json", "Not a match file: a PDF file"), ("page.pdb", "Not a match file: a PNG image"),
                    ("notes.pdb", "Not a match file: text that is not JSON"),
                    ("zeros.pdb", "Not a valid Stumpline database.")]:
    if not any(words in text for text in pdf_said[name]):
        failures.append("%s: %r, wanted %r" % (name, pdf_said[name], words))

# What the accepted matches say: csv nothing but the handheld files it leaves out, season nothing.
for name in accepted:
    handheld = name.endswith(".pdb")
    wanted = ["A handheld file holds no ball-by-ball data for the table: it is left out."] if handheld else []
    if csv_said[name] != wanted:
        failures.append("%s: csv said %r" % (name, csv_said[name]))
    if season_said[name]:
        failures.append("%s: season said %r" % (name, season_said[name]))

# The same innings through json and csv: batting side and extras, innings by innings. Penalty
# runs given to an innings rather than a ball are in the card's extras, not in any ball's row.
rows = collections.defaultdict(list)
for row in csv.DictReader(io.StringIO(open(os.path.join(work, "balls.csv"), encoding="utf-8", newline="").read())):
    rows[row["match_id"]].append(row)
compared = 0
for name in accepted:
    if name.endswith(".pdb"):
        continue
    stem = os.path.splitext(name)[0]
    model = json.load(open(os.path.join(work, "models", stem + ".json"), encoding="utf-8"))
    shown = [(i["BattingTeam"], i["InnExtras"]) for i in model["Innings"] if i["Held"]]
    source = json.load(open(os.path.join(inputs, name), encoding="utf-8"))["innings"]
    innings = []
    for number, given in enumerate(source, 1):
        balls = [row for row in rows[stem] if row["innings"] == str(number)]
        extras = sum(int(row["runs_extras"]) for row in balls) + sum(given.get("penalty_runs", {}).values())
        innings.append((balls[0]["batting_team"] if balls else given["team"], extras))
    if shown != innings[:len(shown)]:
        failures.append("%s: json innings %r, csv innings %r" % (name, shown, innings))
    compared += 1

sheet = openpyxl.load_workbook(os.path.join(work, "season.xlsx"), read_only=True)["Matches"]
counted = sum(1 for row in sheet.iter_rows(min_row=2, values_only=True) if row[0] is not None)
if counted != len(accepted):
    failures.append("season counted %d matches, pdf accepted %d" % (counted, len(accepted)))
for command, result in [("pdf", pdf), ("csv", table), ("season", season), ("json", loaded)]:
    if result.returncode != 1:
        failures.append("%s exit %d, wanted 1 (some matches refused)" % (command, result.returncode))

print("%d matches: %d refused alike by pdf, csv and season; %d accepted, %d compared innings by innings"
      % (len(names), len(refused), len(accepted), compared))
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

#!/usr/bin/python3
"""stumpline csv read back by pandas: one row per delivery of every match, the header the tool
promises, and per match and innings the sums of the rows against the score-card the tool shows of the
same match (`stumpline json`): total, extras and wickets. The same table from a zip of the matches.

usage: check_balls_csv.py STUMPLINE MATCHES_FOLDER CORPUS_FOLDER|"" WORK_FOLDER
"""
import io
import json
import os
import subprocess
import sys
import zipfile

import pandas
import real_matches

stumpline, matches, corpus, work = sys.argv[1:5]
folder = real_matches.gather(matches, corpus, work)
failures = []

COLUMNS = ("match_id, date, event, match_number, match_type, gender, season, venue, city, innings, super_over, "
           "batting_team, bowling_team, over, ball, batter, batter_id, non_striker, non_striker_id, bowler, "
           "bowler_id, runs_batter, runs_extras, runs_total, wides, noballs, byes, legbyes, penalty, non_boundary, "
           "wicket_kind, player_out, player_out_id, fielders").split(", ")
NOT_OUT = {"retired hurt", "retired not out"}

table = os.path.join(work, "balls.csv")
done = subprocess.run([stumpline, "csv", folder, "-o", table], capture_output=True)
# A batch says nothing but its count of matches at the end.
counts = ("%d matches: %d written, 0 failed\n" % (len(os.listdir(folder)), len(os.listdir(folder)))).encode()
if done.returncode != 0 or done.stderr != counts:
    failures.append("csv: exit %d, %r" % (done.returncode, done.stderr[:300]))
balls = pandas.read_csv(table, dtype={"match_id": str, "season": str, "match_number": str}, keep_default_na=False)
if list(balls.columns) != COLUMNS:
    failures.append("header: %r" % list(balls.columns))

cards = os.path.join(work, "cards")
subprocess.run([stumpline, "json", folder, "-o", cards], check=True, capture_output=True)


def card_innings(card):
    """Total, extras and wickets of each innings the card shows, in the order it shows them."""
    shown = []
    for innings, extra in zip(card["Innings"], card["BallByBall"]["Innings"]):
        if not innings["Held"]:
            continue
        rows = [b for b in innings["Batting"] if b["BatName"]]
        # A batsman who retired and came back has one row each time; the later one holds his runs.
        last = {b["BatName"]: int(b["BatRuns"] or 0) for b in rows}
        runs = sum(last.values()) + innings["InnExtras"]
        shown.append((extra["InnSuperOver"], runs, innings["InnExtras"], innings["InnWickets"],
                      extra["InnPenaltiesBefore"] + extra["InnPenaltiesAfter"]))
    return shown


for name in sorted(os.listdir(folder)):
    match_id = name[:-len(".json")]
    rows = balls[balls.match_id == match_id]
    with open(os.path.join(folder, name)) as f:
        data = json.load(f)
    delivered = sum(len(o["deliveries"]) for i in data["innings"] for o in i.get("overs", []))
    if len(rows) != delivered:
        failures.append("%s: %d rows for %d deliveries" % (name, len(rows), delivered))
    # Every fielder named, as the card names him: a substitute the data does not name is "sub".
    named = [len([f for w in d.get("wickets", []) for f in w.get("fielders", [])
                  if f.get("name") or f.get("substitute")])
             for i in data["innings"] for o in i.get("overs", []) for d in o["deliveries"]]
    written = [len(f.split("; ")) if f else 0 for f in rows.fielders.fillna("")]
    if len(rows) == delivered and written != named:
        failures.append("%s: the fielders column names %d fielders, the data %d" % (name, sum(written), sum(named)))
    with open(os.path.join(cards, name)) as f:
        card = card_innings(json.load(f))
    # The card shows the match's own innings first, then its super overs.
    numbers = sorted(rows.innings.unique(), key=lambda n: (rows[rows.innings == n].super_over.iloc[0], n))
    for number, (super_over, total, extras, wickets, off_the_balls) in zip(numbers, card):
        inn = rows[rows.innings == number]
        fallen = sum(1 for kinds in inn.wicket_kind if kinds for kind in kinds.split("; ") if kind not in NOT_OUT)
        got = (bool(inn.super_over.iloc[0]), int(inn.runs_total.sum()) + off_the_balls,
               int(inn.runs_extras.sum()) + off_the_balls, fallen)
        if got != (super_over, total, extras, wickets):
            failures.append("%s innings %d: rows give %r, the card %r" % (name, number, got,
                                                                        (super_over, total, extras, wickets)))
        if not (inn.runs_total == inn.runs_batter + inn.runs_extras).all():
            failures.append("%s innings %d: a row's runs do not add up" % (name, number))
    if len(card) > len(numbers):
        failures.append("%s: the card has %d innings, the rows %d" % (name, len(card), len(numbers)))

# The ball's place in its over counts extras, and an over counts from 1.
first = balls[(balls.innings == 1) & (balls.over == 1)].groupby("match_id").ball.apply(list)
if not all(places == list(range(1, len(places) + 1)) for places in first):
    failures.append("the balls of an over are not numbered 1, 2, ...")
if (balls.batter_id == "").any() or (balls.bowler_id == "").any():
    failures.append("a batter or bowler without his registry id")

# From a zip of the same matches, read on several threads, the same table.
archive = os.path.join(work, "matches.zip")
with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as z:
    for name in sorted(os.listdir(folder)):
        z.write(os.path.join(folder, name), name)
    z.writestr("README.txt", "Cricsheet\n")
zipped = subprocess.run([stumpline, "csv", archive, "-j", "3"], capture_output=True)
with open(table, "rb") as f:
    if zipped.returncode != 0 or zipped.stdout != f.read():
        failures.append("the zip's table differs from the folder's: %r" % zipped.stderr[:300])

# No real match here has a catch by a substitute the data does not name: one made of a real one.
with open(os.path.join(matches, "t20-1239540.json")) as f:
    made = json.load(f)
caught = next(w for o in made["innings"][0]["overs"] for d in o["deliveries"] for w in d.get("wickets", [])
              if w["kind"] == "caught")
caught["fielders"] = [{"substitute": True}]
made_path = os.path.join(work, "unnamed-sub.json")
with open(made_path, "w") as f:
    json.dump(made, f)
made_rows = pandas.read_csv(io.BytesIO(subprocess.run([stumpline, "csv", made_path], check=True,
                                                      capture_output=True).stdout), keep_default_na=False)
subs = list(made_rows[made_rows.player_out == caught["player_out"]].fielders)
if subs != ["sub"]:
    failures.append("a catch by a substitute the data does not name: fielders %r" % subs)

for failure in failures[:40]:
    print("FAIL:", failure)
print("%d matches, %d rows; %d failures" % (len(os.listdir(folder)), len(balls), len(failures)))
sys.exit(1 if failures else 0)

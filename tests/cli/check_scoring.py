"""stumpline events and score: every bundled match through its events and back gives the same
balls table, the pipes work, and a bad or ruled-out event is named by its line."""
import os
import subprocess
import sys

stumpline, matches, work = sys.argv[1], sys.argv[2], sys.argv[3]
os.makedirs(work, exist_ok=True)
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(*args, stdin=None):
    return subprocess.run([stumpline, *args], capture_output=True, input=stdin)


originals = sorted(os.path.join(matches, f) for f in os.listdir(matches) if f.endswith(".json"))
replayed = []
for original in originals:
    name = os.path.basename(original)[:-5]
    events, scored = os.path.join(work, name + ".jsonl"), os.path.join(work, name + ".json")
    out = run("events", original, "-o", events)
    check(out.returncode == 0 and out.stderr == b"", f"events {name}: {out.returncode} {out.stderr!r}")
    out = run("score", events, "-o", scored)
    check(out.returncode == 0, f"score {name}: {out.returncode} {out.stderr!r}")
    replayed.append(scored)


# The balls table of the replayed matches is the originals', id columns and all, but for the file.
def rows(files):
    out = run("csv", *files)
    check(out.returncode == 0, f"csv: {out.stderr!r}")
    return sorted(line.split(b",", 1)[1] for line in out.stdout.splitlines()[1:])


check(rows(originals) == rows(replayed), "the replayed matches' balls differ from the originals'")

# Standard input and output, as a pipe.
events = run("events", "-", stdin=open(originals[0], "rb").read())
scored = run("score", "-", stdin=events.stdout)
check(scored.returncode == 0 and scored.stdout.startswith(b'{"meta":{"data_version":"1.1.0"'),
      f"events - | score -: {scored.returncode} {scored.stderr!r}")

setup = b'{"setup":{"teams":[{"name":"Reds","players":["R1","R2"]},{"name":"Blues","players":["B1"]}]}}\n'
start = (b'{"event":"innings"}\n{"event":"new_batter","player":"R1"}\n{"event":"new_batter","player":"R2"}\n'
         b'{"event":"bowler","player":"B1"}\n')
bad = run("score", "-", stdin=setup + start + b'{"event":"ball","runs":"four"}\n')
check(bad.returncode == 1 and bad.stdout == b"", f"a bad line fails: {bad.returncode}")
check(bad.stderr == b'stumpline: standard input: Not a scoring\'s events: line 6: "runs" is not a count\n',
      f"a bad line is named: {bad.stderr!r}")
ruled = run("score", "-", stdin=setup + start +
            b'{"event":"ball","noballs":1,"wickets":[{"kind":"stumped","player_out":"R1"}]}\n{"event":"ball"}\n')
check(ruled.returncode == 0 and b'"deliveries":[{' in ruled.stdout, f"a ruled-out ball is left out: {ruled.returncode}")
check(ruled.stderr == b"stumpline: standard input: line 6: R1 cannot be out stumped off a no-ball: "
      b"the event is left out\n", f"a ruled-out ball is named: {ruled.stderr!r}")
refused = run("events", os.path.join(matches, "README.md"))
check(refused.returncode == 1 and refused.stderr.startswith(b"stumpline: ") and b"Not a valid ball-by-ball match" in
      refused.stderr, f"events of no match: {refused.returncode} {refused.stderr!r}")

for failure in failures:
    print("FAILED:", failure)
print(f"scoring checks: {len(failures)} failed")
sys.exit(1 if failures else 0)

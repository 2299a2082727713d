#!/usr/bin/python3
"""Every output of every real match is the same file whether the batch does one match at a time or
eight: pdf (both views), png, xls, xlsx, json and csv, with a damaged match among them named the
same either way, and the same counts. The Windows tool (STUMPLINE.exe, run under wine, which has
no pdf or png) the same for the others.

usage: same_files_any_jobs.py STUMPLINE MATCHES_FOLDER WORK_FOLDER
"""
import glob
import hashlib
import os
import re
import shutil
import subprocess
import sys

stumpline, matches, work = (os.path.abspath(arg) for arg in sys.argv[1:4])
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
failures = []
windows = stumpline.endswith(".exe")
# The Windows tool takes the paths relative to the work folder (a leading / would be an option).
shutil.copytree(matches, os.path.join(work, "matches"))
matches = "matches"


def run(*args):
    return subprocess.run((["wine"] if windows else []) + [stumpline, *args], capture_output=True, cwd=work)


def wine_own(line):
    """A line wine itself writes, not the program: under load, as a process of many threads ends,
    wine once wrote "wine client error:128: " (seen in one of three runs; not on Windows)."""
    return windows and line.startswith("wine client error:")


# A match cut off halfway through, among the real ones.
first = sorted(glob.glob(os.path.join(work, matches, "*.json")))[0]
damaged = "cut-off.json"
with open(first, "rb") as whole, open(os.path.join(work, damaged), "wb") as cut:
    data = whole.read()
    cut.write(data[: len(data) // 2])

KINDS = [] if windows else [("pdf", ["pdf"]), ("pdf-summary", ["pdf", "--summary"]), ("png", ["png"])]
KINDS += [
    ("xls", ["xls"]),
    ("xlsx", ["xlsx"]),
    ("json", ["json"]),
]


def digests(folder):
    found = {}
    folder = os.path.join(work, folder)
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        # A PDF holds the moment it was made.
        data = re.sub(rb"/CreationDate \(D:[0-9Z+'-]*\)", b"/CreationDate ()", data)
        found[name] = hashlib.sha256(data).hexdigest()
    return found


for kind, command in KINDS:
    made = {}
    for jobs in ("1", "8"):
        out = "%s-%s" % (kind, jobs)
        done = run(*command, matches, damaged, "-o", out, "-j", jobs)
        said = sorted(line for line in done.stderr.decode("utf-8", "replace").splitlines() if not wine_own(line))
        made[jobs] = (done.returncode, said, digests(out))
    code, said, files = made["1"]
    if code != 1 or not any(line.startswith("stumpline: " + damaged + ": ") for line in said):
        failures.append("%s -j 1: exit %d, the damaged match not named: %r" % (kind, code, said[:3]))
    if len(files) != len(glob.glob(os.path.join(work, matches, "*.json"))):
        failures.append("%s -j 1: %d files" % (kind, len(files)))
    if made["8"][:2] != made["1"][:2]:
        failures.append("%s: -j 8 said %r, -j 1 %r" % (kind, made["8"][:2], made["1"][:2]))
    different = [name for name in files if made["8"][2].get(name) != files[name]]
    if different or made["8"][2].keys() != files.keys():
        failures.append("%s: -j 8 made other files than -j 1: %s" % (kind, different[:5]))
    shutil.rmtree(os.path.join(work, kind + "-1"))
    shutil.rmtree(os.path.join(work, kind + "-8"))

rows = {}
for jobs in ("1", "8"):
    done = run("csv", matches, damaged, "-j", jobs)
    rows[jobs] = (done.returncode, hashlib.sha256(done.stdout).hexdigest(), len(done.stdout))
if rows["8"] != rows["1"] or rows["1"][2] == 0:
    failures.append("csv: -j 8 gave %r, -j 1 %r" % (rows["8"], rows["1"]))

for failure in failures:
    print("FAIL:", failure)
print("%d kinds and csv over %d matches: %s" % (len(KINDS), len(glob.glob(os.path.join(work, matches, "*.json"))),
                                               "the same with -j 8 as -j 1" if not failures else "%d failures" % len(failures)))
sys.exit(1 if failures else 0)

#!/usr/bin/python3
"""Every output of every real match is the same file whether the batch does one match at a time or
eight: pdf (both views), png, xls, xlsx, json and csv, with a damaged match among them named the
same either way, and the same counts.

usage: same_files_any_jobs.py STUMPLINE MATCHES_FOLDER WORK_FOLDER
"""
import glob
import hashlib
import os
import re
import shutil
import subprocess
import sys

stumpline, matches, work = sys.argv[1:4]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
failures = []

# A match cut off halfway through, among the real ones.
first = sorted(glob.glob(os.path.join(matches, "*.json")))[0]
damaged = os.path.join(work, "cut-off.json")
with open(first, "rb") as whole, open(damaged, "wb") as cut:
    data = whole.read()
    cut.write(data[: len(data) // 2])

KINDS = [
    ("pdf", ["pdf"]),
    ("pdf-summary", ["pdf", "--summary"]),
    ("png", ["png"]),
    ("xls", ["xls"]),
    ("xlsx", ["xlsx"]),
    ("json", ["json"]),
]


def digests(folder):
    found = {}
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
        out = os.path.join(work, "%s-%s" % (kind, jobs))
        run = subprocess.run([stumpline, *command, matches, damaged, "-o", out, "-j", jobs], capture_output=True)
        said = sorted(run.stderr.decode("utf-8", "replace").splitlines())
        made[jobs] = (run.returncode, said, digests(out))
    code, said, files = made["1"]
    if code != 1 or not any(line.startswith("stumpline: " + damaged + ": ") for line in said):
        failures.append("%s -j 1: exit %d, the damaged match not named: %r" % (kind, code, said[:3]))
    if len(files) != len(glob.glob(os.path.join(matches, "*.json"))):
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
    run = subprocess.run([stumpline, "csv", matches, damaged, "-j", jobs], capture_output=True)
    rows[jobs] = (run.returncode, hashlib.sha256(run.stdout).hexdigest(), len(run.stdout))
if rows["8"] != rows["1"] or rows["1"][2] == 0:
    failures.append("csv: -j 8 gave %r, -j 1 %r" % (rows["8"], rows["1"]))

for failure in failures:
    print("FAIL:", failure)
print("%d kinds and csv over %d matches: %s" % (len(KINDS), len(glob.glob(os.path.join(matches, "*.json"))),
                                               "the same with -j 8 as -j 1" if not failures else "%d failures" % len(failures)))
sys.exit(1 if failures else 0)

#!/usr/bin/python3
"""The Windows tool given match files named in Polish, Turkish, Greek and Cyrillic letters, most of
them outside the code page: it reads each by its whole name and writes its outputs under the names
asked for, as a Linux user of the tool sees them.

usage: tool_names.py STUMPLINE.EXE SAMPLE.json WORK_FOLDER
"""
import os
import shutil
import subprocess
import sys

stumpline, sample, work = sys.argv[1:4]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
failures = []

for stem in ["Łódź-Kraków", "İmad-Waşim", "Αθήνα", "Москва"]:
    shutil.copy(sample, os.path.join(work, stem + ".json"))
    made = subprocess.run(["wine", stumpline, "xlsx", stem + ".json"], capture_output=True, cwd=work)
    if made.returncode != 0 or not os.path.isfile(os.path.join(work, stem + ".xlsx")):
        failures.append(f"xlsx {stem}.json: exit {made.returncode}, {made.stderr.decode(errors='replace').strip()}")
    named = subprocess.run(["wine", stumpline, "json", stem + ".json", "-o", stem + "-loaded.json"],
                           capture_output=True, cwd=work)
    if named.returncode != 0 or not os.path.isfile(os.path.join(work, stem + "-loaded.json")):
        failures.append(f"json -o {stem}-loaded.json: exit {named.returncode}, {named.stderr.decode(errors='replace').strip()}")

for failure in failures:
    print(failure)
print(f"{len(failures)} failures over {len(os.listdir(work))} files in {work}")
sys.exit(1 if failures else 0)

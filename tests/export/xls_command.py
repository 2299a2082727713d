#!/usr/bin/python3
"""`stumpline xls` (or `stumpline xlsx`): where the workbook goes, and how each failure is reported.

usage: xls_command.py STUMPLINE EXPORT_MATCHES WORK_FOLDER [xls|xlsx]
"""
import os
import shutil
import subprocess
import sys
import zipfile

stumpline, export_matches, work = sys.argv[1:4]
kind = sys.argv[4] if len(sys.argv) > 4 else "xls"
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
subprocess.run([export_matches, work], check=True)
small = os.path.join(work, "small.pdb")
failures = []


def xls(*args):
    return subprocess.run([stumpline, kind] + list(args), stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def expect(result, code, stderr_has, what):
    err = result.stderr.decode("utf-8", "replace")
    if result.returncode != code or stderr_has not in err or result.stdout:
        failures.append("%s: exit %d, stderr %r, stdout %r" % (what, result.returncode, err, result.stdout))


def workbook(path):
    data = open(path, "rb").read()
    if kind == "xlsx":
        return zipfile.is_zipfile(path) and "xl/workbook.xml" in zipfile.ZipFile(path).namelist()
    return data[:4] == b"\x09\x00\x04\x00" and data[-4:] == b"\x0a\x00\x00\x00"


# Without -o the workbook goes beside the match, named after it.
expect(xls(small), 0, "", "beside the match")
if not workbook(os.path.join(work, "small." + kind)):
    failures.append("no workbook beside the match")

out = os.path.join(work, "out." + kind)
expect(xls(small, "-o", out), 0, "", "with -o")
expect(xls("-o", out, small), 0, "", "-o first")
first = open(out, "rb").read()

expect(xls(), 2, kind + " needs a match", "no match")
expect(xls(small, "-o"), 2, "--output", "-o without a name")
expect(xls(small, small), 1, "is also the output of", "one match named twice")

expect(xls(os.path.join(work, "missing.pdb"), "-o", out), 1, "missing.pdb: No such file.", "missing")
other = os.path.join(work, "other.pdb")
open(other, "wb").write(b"\0" * 100)
expect(xls(other, "-o", out), 1, "Not a valid Stumpline database.", "not a match")

# A folder that is there, whatever its name, is where the workbook goes, beside what it holds.
taken = os.path.join(work, "taken." + kind)
os.makedirs(os.path.join(taken, "inside"))
expect(xls(small, "-o", taken), 0, "", "into a folder")
if sorted(os.listdir(taken)) != ["inside", "small." + kind]:
    failures.append("the folder holds %s" % os.listdir(taken))
nowhere = os.path.join(work, "no", "such", "folder." + kind)
uncreatable = {"xls": "Could not create a new file beside %s", "xlsx": "Cannot write %s: No such file"}[kind]
expect(xls(small, "-o", nowhere), 1, uncreatable % nowhere, "no folder")

if open(out, "rb").read() != first:
    failures.append("the failed exports touched an earlier workbook")
left = sorted(f for f in os.listdir(work) if f.endswith(".tmp"))
if left:
    failures.append("partial files left behind: %s" % left)

for message in failures:
    print(message)
print("%s command: %d failures" % (kind, len(failures)))
sys.exit(1 if failures else 0)

#!/usr/bin/python3
"""`stumpline xls`: where the workbook goes, and how each failure is reported.

usage: xls_command.py STUMPLINE EXPORT_MATCHES WORK_FOLDER
"""
import os
import shutil
import subprocess
import sys

stumpline, export_matches, work = sys.argv[1:4]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
subprocess.run([export_matches, work], check=True)
small = os.path.join(work, "small.pdb")
failures = []


def xls(*args):
    return subprocess.run([stumpline, "xls"] + list(args), stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def expect(result, code, stderr_has, what):
    err = result.stderr.decode("utf-8", "replace")
    if result.returncode != code or stderr_has not in err or result.stdout:
        failures.append("%s: exit %d, stderr %r, stdout %r" % (what, result.returncode, err, result.stdout))


def workbook(path):
    data = open(path, "rb").read()
    return data[:4] == b"\x09\x00\x04\x00" and data[-4:] == b"\x0a\x00\x00\x00"


# Without -o the workbook goes beside the match, named after it.
expect(xls(small), 0, "", "beside the match")
if not workbook(os.path.join(work, "small.xls")):
    failures.append("no workbook beside the match")

out = os.path.join(work, "out.xls")
expect(xls(small, "-o", out), 0, "", "with -o")
first = open(out, "rb").read()
expect(xls("-o", out, small), 0, "", "-o first")

expect(xls(), 2, "INPUT is required", "no match")
expect(xls(small, "-o"), 2, "--output", "-o without a name")
expect(xls(small, small), 1, "is also the output of", "one match named twice")

expect(xls(os.path.join(work, "missing.pdb"), "-o", out), 1, "Stumpline Database not specified or found.", "missing")
other = os.path.join(work, "other.pdb")
open(other, "wb").write(b"\0" * 100)
expect(xls(other, "-o", out), 1, "Not a valid Stumpline database.", "not a match")

# A target that cannot be replaced: reported, and left as it was.
taken = os.path.join(work, "taken.xls")
os.makedirs(os.path.join(taken, "inside"))
expect(xls(small, "-o", taken), 1, "Could not replace %s with the new workbook." % taken, "unreplaceable")
if os.listdir(taken) != ["inside"]:
    failures.append("the unreplaceable target was changed")
expect(xls(small, "-o", os.path.join(work, "no", "such", "folder.xls")), 1, "Could not create a new file beside", "no folder")

if open(out, "rb").read() != first:
    failures.append("the failed exports touched an earlier workbook")
left = sorted(f for f in os.listdir(work) if f.endswith(".tmp"))
if left:
    failures.append("partial files left behind: %s" % left)

for message in failures:
    print(message)
print("xls command: %d failures" % len(failures))
sys.exit(1 if failures else 0)

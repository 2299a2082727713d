#!/usr/bin/python3
"""A table of invocations as a new user types them: usage errors in the tool's own words, -o as a
folder or a file, --version after a command, files that are no match named for what they are, and
binary output kept off a terminal. Each case: the exit code, the exact message and the files made.

usage: invocations.py STUMPLINE VERSION SAMPLES_FOLDER WORK_FOLDER
"""
import os
import pty
import shutil
import subprocess
import sys

stumpline, version, samples, work = sys.argv[1:5]
stumpline, samples, work = os.path.abspath(stumpline), os.path.abspath(samples), os.path.abspath(work)
failures = []
T20 = os.path.join(samples, "matches", "t20-1239540.json")
ODI = os.path.join(samples, "matches", "odi-1239534.json")
VERSION = "stumpline (Stumpline Viewer) %s\n" % version


def usage(text, command):
    return "stumpline: %s\nRun 'stumpline %s --help' for more information.\n" % (text, command)


def fresh():
    """An empty work folder holding the two matches, a few files that are no match, a folder of
    the user's with a file in it, and a plain file."""
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "kept"))
    shutil.copy(T20, os.path.join(work, "t20.json"))
    shutil.copy(ODI, os.path.join(work, "odi.json"))
    files = {"kept/notes.txt": b"mine", "a-file": b"kept", "doc.pdf": b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n",
             "image.png": b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "notes.txt": b"Pakistan 232 for 6\n",
             "book.xls": b"\x09\x00\x04\x00\x02\x00\x10\x00"}
    for name, data in files.items():
        with open(os.path.join(work, name), "wb") as f:
            f.write(data)
    return set(listing())


def listing():
    for folder, _, names in os.walk(work):
        for name in names:
            yield os.path.relpath(os.path.join(folder, name), work)


# (what, arguments, exit code, exact stderr, stdout or None, files made beyond those given)
CASES = [
    ("no input", ["pdf"], 2, usage("pdf needs a match: name match files, folders of them or zip archives", "pdf"),
     b"", []),
    ("events without its match", ["events"], 2,
     usage("events needs its input: a Cricsheet match (.json), - for stdin", "events"), b"", []),
    ("score given two files", ["score", "a.jsonl", "b.jsonl"], 2,
     usage("score takes one input: the scoring's events (JSON lines), - for stdin", "score"), b"", []),
    ("season without -o", ["season", "t20.json"], 2,
     usage("season needs --output: the workbook (NAME.xlsx) or the tables on A4 (NAME.pdf)", "season"), b"", []),
    ("-o without a name", ["pdf", "t20.json", "-o"], 2, usage("--output needs a value", "pdf"), b"", []),
    ("-o twice", ["pdf", "t20.json", "-o", "a.pdf", "-o", "b.pdf"], 2,
     usage("--output is given more than once: give it once", "pdf"), b"", []),
    ("two views", ["pdf", "--summary", "--charts", "t20.json"], 2,
     usage("--summary and --charts cannot be given together: give one", "pdf"), b"", []),
    ("another command's option", ["csv", "--dpi", "100", "t20.json"], 2, usage('csv has no option "--dpi"', "csv"),
     b"", []),
    ("jobs not a number", ["pdf", "-j", "abc", "t20.json"], 2, usage('--jobs: a number from 1 to 1024, not "abc"', "pdf"),
     b"", []),
    ("dpi out of range", ["png", "--dpi", "0", "t20.json"], 2, usage('--dpi: a number from 1 to 600, not "0"', "png"),
     b"", []),
    ("page neither a number nor all", ["png", "--page", "last", "t20.json"], 2,
     usage('--page: the page must be a number from 1 to 1000 or all, not "last"', "png"), b"", []),
    ("a file after -- that begins with -", ["xlsx", "-j", "1", "t20.json", "--", "-b"], 1,
     "stumpline: -b: No such file.\n2 matches: 1 written, 1 failed\n", b"", ["t20.xlsx"]),
    ("a second file after -- for a command of one", ["score", "a.jsonl", "--", "-b"], 2,
     usage("score takes one input: the scoring's events (JSON lines), - for stdin", "score"), b"", []),
    ("pdf --version", ["pdf", "--version"], 0, "", VERSION.encode(), []),
    ("csv --version", ["csv", "--version"], 0, "", VERSION.encode(), []),
    ("season --version before its -o", ["season", "--version"], 0, "", VERSION.encode(), []),
    # Output paths.
    ("every page into a new folder", ["png", "t20.json", "--page", "all", "--dpi", "20", "-o", "pages/"], 0, "", b"",
     ["pages/t20-1.png", "pages/t20-2.png"]),
    ("one page into a new folder", ["png", "t20.json", "--dpi", "20", "-o", "new/deeper/"], 0, "", b"",
     ["new/deeper/t20-1.png"]),
    ("one match into a new folder", ["pdf", "t20.json", "-o", "sheets/"], 0, "", b"", ["sheets/t20.pdf"]),
    ("one match into a folder with files", ["pdf", "t20.json", "-o", "kept"], 0, "", b"", ["kept/t20.pdf"]),
    ("two matches into a file's name", ["pdf", "t20.json", "odi.json", "-o", "one.pdf"], 2,
     "stumpline: -o one.pdf names one file, but the inputs hold 2 matches, each with an output of its own: "
     "name a folder for them (a name ending in /)\n", b"", []),
    ("two matches into a file that is there", ["xlsx", "t20.json", "odi.json", "-o", "a-file"], 2,
     "stumpline: -o a-file names one file, but the inputs hold 2 matches, each with an output of its own: "
     "name a folder for them (a name ending in /)\n", b"", []),
    ("two matches into a new name", ["xls", "t20.json", "odi.json", "-o", "books"], 0, "2 matches: 2 written, 0 failed\n",
     b"", ["books/t20.xls", "books/odi.xls"]),
    ("the one CSV file into a folder", ["csv", "t20.json", "-o", "kept"], 2,
     "stumpline: csv writes one CSV file of every match: -o kept names a folder\n", b"", []),
    ("standard input into a folder", ["pdf", "-", "-o", "sheets/"], 2,
     "stumpline: a match from standard input has no name for its output in the folder sheets/: name the file "
     "with -o\n", b"", []),
    # Files that are no match, named for what they are.
    ("a PDF", ["pdf", "doc.pdf"], 1, "stumpline: doc.pdf: Not a match file: a PDF file\n", b"", []),
    ("a PNG", ["json", "image.png"], 1, "stumpline: image.png: Not a match file: a PNG image\n", b"", []),
    ("text", ["xlsx", "notes.txt"], 1, "stumpline: notes.txt: Not a match file: text that is not JSON\n", b"", []),
    ("a workbook", ["csv", "book.xls"], 1, "stumpline: book.xls: Not a match file: an Excel 2.x workbook\n"
     "stumpline: standard output: Not written: none of its matches could be read.\n", b"", []),
    ("a workbook as its own output", ["xls", "book.xls"], 1,
     "stumpline: book.xls: Not a match file: an Excel 2.x workbook\n", b"", []),
    ("a match as its own output", ["xlsx", "t20.json", "-o", "t20.json"], 1,
     "stumpline: t20.json: Cannot write t20.json: it is the match file being read.\n", b"", []),
]

for what, args, code, stderr, stdout, made in CASES:
    given = fresh()
    with open(T20, "rb") as match:
        result = subprocess.run([stumpline, *args], capture_output=True, cwd=work, stdin=match)
    problems = []
    if result.returncode != code:
        problems.append("exit %d, wanted %d" % (result.returncode, code))
    if result.stderr.decode("utf-8", "replace") != stderr:
        problems.append("stderr %r, wanted %r" % (result.stderr.decode("utf-8", "replace"), stderr))
    if stdout is not None and result.stdout != stdout and not (stdout == b"" and args[0] == "csv"):
        problems.append("stdout %r" % result.stdout[:100])
    if sorted(set(listing()) - given) != sorted(made):
        problems.append("made %s, wanted %s" % (sorted(set(listing()) - given), sorted(made)))
    if "kept/notes.txt" not in set(listing()) or open(os.path.join(work, "a-file"), "rb").read() != b"kept":
        problems.append("a file of the user's changed")
    if problems:
        failures.append("%s: %s" % (what, "; ".join(problems)))


def on_a_terminal(*args):
    """The exit code, stderr and what reached the terminal, with stdout a terminal."""
    fresh()
    leader, follower = pty.openpty()
    with open(T20, "rb") as match:
        child = subprocess.Popen([stumpline, *args], stdin=match, stdout=follower, stderr=subprocess.PIPE, cwd=work)
    os.close(follower)
    shown = b""
    while True:
        try:
            chunk = os.read(leader, 65536)
        except OSError:
            break
        if not chunk:
            break
        shown += chunk
    err = child.stderr.read().decode("utf-8", "replace")
    os.close(leader)
    return child.wait(), err, shown


code, err, shown = on_a_terminal("pdf", "-")
wanted = ("stumpline: pdf writes no text, and standard output is a terminal: name the file with -o, or give -o - to "
          "write it there all the same\n")
if (code, err, shown) != (2, wanted, b""):
    failures.append("pdf to a terminal: exit %d, stderr %r, %d bytes shown" % (code, err, len(shown)))
code, err, shown = on_a_terminal("pdf", "-", "-o", "-")
if code != 0 or err or not shown.startswith(b"%PDF-"):
    failures.append("pdf -o - to a terminal: exit %d, stderr %r, shown %r" % (code, err, shown[:20]))
code, err, shown = on_a_terminal("json", "-")
if code != 0 or err or not shown.lstrip().startswith(b"{"):
    failures.append("json to a terminal: exit %d, stderr %r, shown %r" % (code, err, shown[:20]))

print("%d invocations and 3 on a terminal" % len(CASES))
for failure in failures:
    print("FAIL:", failure)
shutil.rmtree(work, ignore_errors=True)
sys.exit(1 if failures else 0)

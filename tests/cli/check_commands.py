#!/usr/bin/python3
"""stumpline as a Unix user drives it: help and version, usage errors that name the bad word,
many matches and folders at once, one damaged match among good ones, -o - into pdfinfo, outputs
that cannot be written, the progress line on a terminal, and the PDF's metadata and outline read
back with poppler.

usage: check_commands.py STUMPLINE VERSION SAMPLES_FOLDER WORK_FOLDER
"""
import os
import pty
import resource
import shutil
import signal
import subprocess
import sys

stumpline, version, samples, work = sys.argv[1:5]
stumpline, samples = os.path.abspath(stumpline), os.path.abspath(samples)
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
failures = []

TEST_PDB = os.path.join(samples, "test-1249875.pdb")
T20_PDB = os.path.join(samples, "t20-1239540.pdb")
ODI_JSON = os.path.join(samples, "matches", "odi-1239534.json")


def run(*args, cwd=work, limit=None, stdin=None):
    def limited():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    return subprocess.run([stumpline, *args], capture_output=True, cwd=cwd, stdin=stdin,
                          preexec_fn=limited if limit else None)


def expect(what, result, code, stdout_has=b"", stderr_has="", stderr_empty=False):
    err = result.stderr.decode("utf-8", "replace")
    problems = []
    if result.returncode != code:
        problems.append("exit %d, wanted %d" % (result.returncode, code))
    if stdout_has not in result.stdout:
        problems.append("stdout lacks %r" % stdout_has)
    if stderr_has not in err:
        problems.append("stderr lacks %r" % stderr_has)
    if stderr_empty and err:
        problems.append("stderr not empty")
    if problems:
        failures.append("%s: %s (stderr %r, stdout %r)" % (what, "; ".join(problems), err[:300], result.stdout[:120]))


# The last line of a batch, terminal or not.
COUNTS = "%d matches: %d written, %d failed\n"


def folder(name):
    path = os.path.join(work, name)
    os.makedirs(path)
    return path


def copy(match, into, name=None):
    path = os.path.join(into, name or os.path.basename(match))
    shutil.copyfile(match, path)
    return path


def read(path):
    with open(path, "rb") as f:
        return f.read()


def pdf_pages(path_or_bytes):
    data = path_or_bytes if isinstance(path_or_bytes, bytes) else read(path_or_bytes)
    info = subprocess.run(["pdfinfo", "-"], input=data, capture_output=True).stdout.decode()
    pages = [line.split()[-1] for line in info.splitlines() if line.startswith("Pages:")]
    return int(pages[0]) if pages else 0


def is_png(data):
    return data.startswith(b"\x89PNG\r\n\x1a\n") and data.endswith(b"IEND\xaeB`\x82")


def is_xls(data):
    return data[:4] == b"\x09\x00\x04\x00" and data[-4:] == b"\x0a\x00\x00\x00"


# Invocations that need no files of their own: arguments, exit code, what stdout and stderr hold.
HELP_AND_USAGE = [
    ("--help", ["--help"], 0, b"Usage: stumpline [OPTIONS] SUBCOMMAND", ""),
    ("-h", ["-h"], 0, b"Subcommands:", ""),
    ("help", ["help"], 0, b"Usage: stumpline [OPTIONS] SUBCOMMAND", ""),
    ("pdf --help", ["pdf", "--help"], 0, b"Usage: stumpline pdf [OPTIONS] INPUT...", ""),
    ("png --help", ["png", "--help"], 0, b"--page", ""),
    ("help xls", ["help", "xls"], 0, b"Usage: stumpline xls [OPTIONS] INPUT...", ""),
    ("--help: outputs", ["--help"], 0, b"Outputs without -o:\n  json: standard output", ""),
    ("--help: examples", ["--help"], 0, b"Examples:\n  stumpline json 1384410.json\n  stumpline pdf", ""),
    ("--help: exit codes", ["--help"], 0, b"Exit codes:\n  0  every output was written\n  1  a match", ""),
    ("pdf --help: output", ["pdf", "--help"], 0, b"Output without -o: NAME.pdf beside each match\n", ""),
    ("png --help: examples", ["png", "--help"], 0, b"Examples:\n  stumpline png 1384410.json ", ""),
    ("xlsx --help: exit codes", ["xlsx", "--help"], 0, b"\nExit codes:\n  0", ""),
    ("--version", ["--version"], 0, ("stumpline (Stumpline Viewer) %s\n" % version).encode(), ""),
    ("no command", [], 2, b"", "stumpline: no command given"),
    ("unknown command", ["frob", "x.pdb"], 2, b"", 'unknown command "frob"'),
    ("unknown option before a command", ["--frob"], 2, b"", 'unknown option "--frob"'),
    ("unknown option", ["pdf", TEST_PDB, "--frob"], 2, b"", "--frob"),
    ("unknown page", ["png", TEST_PDB, "--page", "first"], 2, b"", '"first"'),
    ("page 0", ["png", TEST_PDB, "--page", "0"], 2, b"", '"0"'),
    ("dpi out of range", ["png", TEST_PDB, "--page", "1", "--dpi", "5000"], 2, b"", "5000"),
    ("no worker", ["pdf", TEST_PDB, "-j", "0"], 2, b"", "--jobs"),
    ("no input", ["xls"], 2, b"", "stumpline: xls needs a match: name match files, folders of them or zip archives\n"),
    ("-o - for two matches", ["pdf", TEST_PDB, T20_PDB, "-o", "-"], 2, b"", "-o - takes one match"),
    ("-o - for every page", ["png", TEST_PDB, "--page", "all", "-o", "-"], 2, b"", "-o - takes one page"),
    ("json of many without a folder", ["json", TEST_PDB, T20_PDB], 2, b"", "-o"),
    ("a missing match", ["pdf", "missing.pdb"], 1, b"", "stumpline: missing.pdb: No such file.\n"),
    ("a missing ball-by-ball match", ["xlsx", "missing.json"], 1, b"", "stumpline: missing.json: No such file.\n"),
    ("- among many inputs", ["pdf", "-", TEST_PDB, "-o", "out"], 2, b"", "- reads one match from standard input"),
    ("every page from stdin, no name", ["png", "-", "--page", "all"], 2, b"", "name it with -o"),
    ("an empty folder", ["xls", "."], 1, b"", "stumpline: .: No match files"),
    ("a page the sheet lacks", ["png", TEST_PDB, "--page", "9", "-o", "p.png"], 1, b"",
     "There is no page 9: the score-sheet has 4."),
]
for what, args, code, stdout_has, stderr_has in HELP_AND_USAGE:
    expect(what, run(*args), code, stdout_has, stderr_has, stderr_empty=code == 0)
if os.listdir(work):
    failures.append("usage errors left files: %s" % os.listdir(work))


def two_inputs_to_a_folder():
    out = os.path.join(work, "two", "made")
    expect("two inputs to a folder", run("pdf", TEST_PDB, ODI_JSON, "-o", out), 0, stderr_has=COUNTS % (2, 2, 0))
    if sorted(os.listdir(out)) != ["odi-1239534.pdf", "test-1249875.pdf"]:
        failures.append("two inputs: the folder holds %s" % os.listdir(out))
    elif pdf_pages(os.path.join(out, "test-1249875.pdf")) != 4 or pdf_pages(os.path.join(out, "odi-1239534.pdf")) < 1:
        failures.append("two inputs: the PDFs are not whole")
    # -o naming a file where the outputs of many should go: refused before any match is read.
    not_a_folder = os.path.join(work, "two", "a-file")
    with open(not_a_folder, "wb") as f:
        f.write(b"kept")
    expect("two inputs to a file", run("pdf", TEST_PDB, ODI_JSON, "-o", not_a_folder), 2, b"",
           "stumpline: -o %s names one file, but the inputs hold 2 matches" % not_a_folder)
    if read(not_a_folder) != b"kept":
        failures.append("two inputs to a file: the file changed")


def a_damaged_match_among_good_ones():
    matches = folder("damaged")
    copy(T20_PDB, matches)
    copy(ODI_JSON, matches)
    with open(os.path.join(matches, "broken.json"), "wb") as f:
        f.write(read(ODI_JSON)[:5000])
    nested = folder("damaged/deeper")
    copy(TEST_PDB, nested)
    out = os.path.join(work, "damaged-out")
    result = run("xls", matches, "-o", out, "-j", "2")
    expect("a damaged match among good ones", result, 1, b"",
           "stumpline: %s: Not a valid ball-by-ball match: malformed JSON" % os.path.join(matches, "broken.json"))
    if not result.stderr.decode().endswith("\n3 matches: 2 written, 1 failed\n"):
        failures.append("a damaged match: the batch does not end with its counts: %r" % result.stderr)
    made = sorted(os.listdir(out))
    if made != ["odi-1239534.xls", "t20-1239540.xls"] or not all(is_xls(read(os.path.join(out, f))) for f in made):
        failures.append("a damaged match: the good ones are not all written: %s" % made)
    if result.stderr.decode().count("stumpline: ") != 1:
        failures.append("a damaged match: more than the bad one named: %r" % result.stderr)
    # -r takes the folder's folders too.
    expect("-r", run("xls", "-r", matches, "-o", out), 1)
    if "test-1249875.xls" not in os.listdir(out):
        failures.append("-r: the match in the folder's folder was not done")


def shared_output_names():
    matches = folder("shared")
    copy(T20_PDB, matches, "same.pdb")
    copy(ODI_JSON, matches, "same.json")
    result = run("pdf", matches)
    expect("two matches of one name", result, 1, b"", "is also the output of")
    if not os.path.exists(os.path.join(matches, "same.pdf")):
        failures.append("two matches of one name: neither was done")


def to_stdout():
    piped = subprocess.run("'%s' pdf '%s' -o - | pdfinfo -" % (stumpline, TEST_PDB), shell=True, capture_output=True)
    if piped.returncode != 0 or b"Pages:           4" not in piped.stdout:
        failures.append("pdf -o - | pdfinfo -: %r %r" % (piped.stdout[:200], piped.stderr[:200]))
    png = run("png", TEST_PDB, "--page", "2", "-o", "-")
    expect("png -o -", png, 0, stderr_empty=True)
    if not is_png(png.stdout):
        failures.append("png -o -: no PNG on stdout")
    # The workbooks are made as files: -o - gives the bytes -o FILE writes.
    for kind, whole in (("xls", is_xls), ("xlsx", lambda data: data.startswith(b"PK\x03\x04"))):
        piped = run(kind, TEST_PDB, "-o", "-")
        expect(kind + " -o -", piped, 0, stderr_empty=True)
        expect(kind + " to a file", run(kind, TEST_PDB, "-o", "file." + kind), 0)
        if not whole(piped.stdout) or piped.stdout != read(os.path.join(work, "file." + kind)):
            failures.append("%s -o -: stdout differs from the workbook written to a file" % kind)
        os.remove(os.path.join(work, "file." + kind))
    stray = [f for f in os.listdir(work) if f == "-"]
    if stray:
        failures.append("-o - made a file called -")


def every_png_page():
    out = folder("pages")
    expect("png --page all", run("png", TEST_PDB, "--page", "all", "--dpi", "30", "-o", os.path.join(out, "test.png")), 0)
    made = sorted(os.listdir(out))
    if made != ["test-%d.png" % k for k in range(1, 5)] or not all(is_png(read(os.path.join(out, f))) for f in made):
        failures.append("png --page all: %s" % made)
    if len(set(read(os.path.join(out, f)) for f in made)) != 4:
        failures.append("png --page all: the pages are not four different images")


def unwritable_outputs_keep_the_old_files():
    out = folder("kept")
    old = {}
    for name in ("test-1249875.pdf", "odi-1239534.pdf"):
        old[name] = os.urandom(20000)
        with open(os.path.join(out, name), "wb") as f:
            f.write(old[name])
    # A file size limit below every PDF's size: no worker can write its output.
    result = run("pdf", TEST_PDB, ODI_JSON, "-o", out, limit=8192)
    expect("outputs that cannot be written", result, 1, b"", "Cannot write %s" % os.path.join(out, "test-1249875.pdf"))
    for name, before in old.items():
        if read(os.path.join(out, name)) != before:
            failures.append("an unwritable output: the old %s changed" % name)
    if sorted(os.listdir(out)) != sorted(old):
        failures.append("an unwritable output: files left behind: %s" % os.listdir(out))


def the_pdf_knows_its_match():
    for view, subject, pages in (([], "Score-sheet, detail", ["1", "2", "3", "4"]),
                                 (["--summary"], "Score-sheet, summary", ["1", "1", "2", "2"]),
                                 (["--charts"], "Score-sheet, charts", ["1", "1", "2", "2"])):
        pdf = os.path.join(work, "known%s.pdf" % "".join(view))
        expect("pdf %s" % subject, run("pdf", TEST_PDB, *view, "-o", pdf), 0)
        info = subprocess.run(["pdfinfo", pdf], capture_output=True).stdout.decode()
        fields = dict(line.split(":", 1) for line in info.splitlines() if ":" in line)
        wanted = {"Title": "Test, Final, India vs New Zealand, The Rose Bowl, 18-23 Jun 2021", "Subject": subject,
                  "Author": "Cricsheet", "Creator": "Stumpline Viewer " + version}
        for key, value in wanted.items():
            if fields.get(key, "").strip() != value:
                failures.append("%s: %s is %r, wanted %r" % (subject, key, fields.get(key, "").strip(), value))
        xml = subprocess.run(["pdftohtml", "-xml", "-stdout", "-i", "-q", pdf], capture_output=True).stdout.decode()
        outline = xml[xml.find("<outline>"):]
        entries = [(item.split('page="')[1].split('"')[0], item.split(">", 1)[1].split("<")[0])
                   for item in outline.split("<item")[1:]]
        innings = ["India, 1st innings", "New Zealand, 1st innings", "India, 2nd innings", "New Zealand, 2nd innings"]
        if entries != list(zip(pages, innings)):
            failures.append("%s: outline %s" % (subject, entries))


def progress_only_on_a_terminal():
    out = os.path.join(work, "progress")
    quiet = run("json", TEST_PDB, T20_PDB, "-o", out)
    expect("a batch off a terminal", quiet, 0)
    if quiet.stderr != b"2 matches: 2 written, 0 failed\n":
        failures.append("a batch off a terminal says more than its counts: %r" % quiet.stderr)
    leader, follower = pty.openpty()
    worker = subprocess.Popen([stumpline, "json", TEST_PDB, T20_PDB, "-o", out, "-j", "1"],
                              stdout=subprocess.DEVNULL, stderr=follower, cwd=work)
    os.close(follower)
    seen = b""
    while True:
        try:
            chunk = os.read(leader, 4096)
        except OSError:
            break
        if not chunk:
            break
        seen += chunk
    os.close(leader)
    worker.wait()
    if b"\r\x1b[K[1/2] test-1249875.pdb" not in seen or b"[2/2] t20-1239540.pdb" not in seen or \
            not seen.endswith(b"\r\x1b[K2 matches: 2 written, 0 failed\r\n"):
        failures.append("no progress line on a terminal: %r" % seen)


def is_xlsx(data):
    return data.startswith(b"PK\x03\x04")


# One match from standard input, png's default page, a workbook under the other kind's name:
# arguments, the match on stdin, exit code, what stderr holds, and the file made (or stdout).
INPUTS_AND_OUTPUTS = [
    ("pdf - -o FILE", ["pdf", "-", "-o", "in.pdf"], ODI_JSON, 0, None, "in.pdf", lambda d: pdf_pages(d) == 2),
    ("pdf - to stdout", ["pdf", "--summary", "-"], TEST_PDB, 0, None, "-", lambda d: pdf_pages(d) == 2),
    ("xls - to stdout", ["xls", "-"], T20_PDB, 0, None, "-", is_xls),
    ("json -", ["json", "-"], ODI_JSON, 0, None, "-", lambda d: d.startswith(b"{")),
    ("an empty stdin", ["xlsx", "-", "-o", "empty.xlsx"], os.devnull, 1, "stumpline: standard input: ", None, None),
    # Read no further than the largest match file, then refused.
    ("an endless stdin", ["json", "-"], "/dev/zero", 1, "stumpline: standard input: ", None, None),
    ("png without --page", ["png", "t20.pdb", "--dpi", "20"], T20_PDB, 0, None, "t20-1.png", is_png),
    ("xlsx under .xls", ["xlsx", "t20.pdb", "-o", "wrong.xls"], T20_PDB, 0,
     "stumpline: wrong.xls: Warning: an XLSX workbook under an .xls name", "wrong.xls", is_xlsx),
    ("xls under .XLSX", ["xls", "t20.pdb", "-o", "wrong.XLSX"], T20_PDB, 0,
     "stumpline: wrong.XLSX: Warning: an Excel 2.x workbook under an .xlsx name", "wrong.XLSX", is_xls),
    ("xlsx under .xlsx", ["xlsx", "t20.pdb", "-o", "right.xlsx"], T20_PDB, 0, None, "right.xlsx", is_xlsx),
]


def inputs_and_outputs():
    place = folder("inputs")
    copy(T20_PDB, place, "t20.pdb")
    for what, args, stdin_file, code, stderr_has, made, whole in INPUTS_AND_OUTPUTS:
        with open(stdin_file, "rb") as stdin:
            result = run(*args, cwd=place, stdin=stdin)
        expect(what, result, code, b"", stderr_has or "", stderr_empty=stderr_has is None)
        if made is None:
            if sorted(os.listdir(place)) != ["t20.pdb"]:
                failures.append("%s: files left: %s" % (what, os.listdir(place)))
            continue
        data = result.stdout if made == "-" else read(os.path.join(place, made)) if os.path.exists(
            os.path.join(place, made)) else b""
        if not whole(data):
            failures.append("%s: %s is not the output asked for" % (what, made))
        if made != "-":
            os.remove(os.path.join(place, made))
        if sorted(os.listdir(place)) != ["t20.pdb"]:
            failures.append("%s: other files made: %s" % (what, os.listdir(place)))


def workers_make_what_one_process_makes():
    matches = folder("same-work")
    for match in (TEST_PDB, T20_PDB, ODI_JSON):
        copy(match, matches)
    outputs = {}
    for jobs in ("1", "3"):
        out = os.path.join(work, "same-work-%s" % jobs)
        expect("xls -j %s" % jobs, run("xls", matches, "-o", out, "-j", jobs), 0, stderr_has=COUNTS % (3, 3, 0))
        outputs[jobs] = {f: read(os.path.join(out, f)) for f in os.listdir(out)}
    if len(outputs["1"]) != 3 or outputs["1"] != outputs["3"]:
        failures.append("-j 3 wrote other workbooks than -j 1")


two_inputs_to_a_folder()
a_damaged_match_among_good_ones()
shared_output_names()
to_stdout()
every_png_page()
unwritable_outputs_keep_the_old_files()
the_pdf_knows_its_match()
progress_only_on_a_terminal()
workers_make_what_one_process_makes()
inputs_and_outputs()

for failure in failures:
    print("FAILED:", failure)
print("command checks: %d failed" % len(failures))
sys.exit(1 if failures else 0)

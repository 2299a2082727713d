#!/usr/bin/python3
"""The Windows tool interrupted by Ctrl+C (wine turns a SIGINT to its process into the console's
Ctrl+C event) in the middle of an XLSX batch over the corpus of real matches, into a folder that
holds the whole outputs of an earlier run: it exits 130 and leaves no partial output, and no
scratch folder is there after the next run. Runs killed
outright (SIGKILL) leave their partial outputs under the process id that every run under wine has,
the next one's too: the next run removes them (where no kill landed in a write, one is left as a
killed run leaves it); a killed run leaves no temporary file. Every output stays whole.

usage: interrupted_run.py STUMPLINE.EXE CORPUS_FOLDER WORK_FOLDER
"""
import glob
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time
import zipfile

stumpline, corpus, work = sys.argv[1:4]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
out = os.path.join(work, "out")
failures = []
TRIALS = 6


def run(*args):
    return subprocess.run(["wine", stumpline] + list(args), capture_output=True, cwd=work)


def windows_temp():
    listed = subprocess.run(["wine", "cmd", "/c", "echo", "%TEMP%"], capture_output=True).stdout.decode().strip()
    return subprocess.run(["winepath", "-u", listed], capture_output=True).stdout.decode().strip()


def whole(path):
    try:
        with zipfile.ZipFile(path) as book:
            return "xl/workbook.xml" in book.namelist()
    except zipfile.BadZipFile:
        return False


temp = windows_temp()
shutil.copytree(corpus, os.path.join(work, "matches"))
matches = len(os.listdir(os.path.join(work, "matches")))
if run("xlsx", "matches", "-o", "out").returncode != 0 or len(glob.glob(out + "/*.xlsx")) != matches:
    failures.append("the earlier run did not write every match")
random.seed(24)
interrupted = 0


# How long what should come is waited for: a bound a busy machine does not reach, times the
# machine's STUMPLINE_TEST_WAIT_SCALE.
WAIT = 120 * float(os.environ.get("STUMPLINE_TEST_WAIT_SCALE") or 1)


def wait_for_first_output(since):
    """Until the batch has begun writing (wine's own start-up takes a while on a loaded machine, and
    a SIGINT before it has set up its console reaches no Windows process at all)."""
    deadline = time.time() + WAIT
    while time.time() < deadline:
        for path in glob.glob(out + "/*"):
            try:
                if os.stat(path).st_mtime >= since:
                    return
            except FileNotFoundError:  # a partial put in place meanwhile
                pass
        time.sleep(0.05)
    print("the batch wrote nothing within %d s" % WAIT)


for trial in range(TRIALS):
    started = time.time()
    batch = subprocess.Popen(["wine", stumpline, "xlsx", "matches", "-o", "out"], cwd=work,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for_first_output(started)
    time.sleep(random.uniform(0.1, 1.2))
    batch.send_signal(signal.SIGINT)
    code = batch.wait()
    interrupted += code == 130
    if code not in (130, 0):
        failures.append("trial %d: exit %d, not 130" % (trial, code))
    if glob.glob(out + "/~stl*"):
        failures.append("trial %d: partial outputs left: %s" % (trial, glob.glob(out + "/~stl*")))
    broken = [os.path.basename(p) for p in glob.glob(out + "/*.xlsx") if not whole(p)]
    if broken:
        failures.append("trial %d: outputs not whole: %s" % (trial, broken[:5]))


def scratch_folders():
    return [name for name in os.listdir(temp) if re.fullmatch(r"stumpline-\d+-\d+", name)]


def temporary_files():
    return sorted(os.listdir(temp))


def killed_run():
    """A batch killed outright in the middle; what it left behind."""
    started = time.time()
    batch = subprocess.Popen(["wine", stumpline, "xlsx", "matches", "-o", "out", "-j", "4"], cwd=work,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for_first_output(started)
    time.sleep(random.uniform(0.2, 1.0))
    batch.kill()
    batch.wait()
    return glob.glob(out + "/~stl*")


temporary_before = temporary_files()
left_by_kills = []
for _ in range(8):
    left_by_kills += killed_run()
    if glob.glob(out + "/~stl*"):
        break
print("runs killed outright left %d files" % len(left_by_kills))
if not glob.glob(out + "/~stl*"):
    # A workbook's bytes are made in memory and written in a moment, so a kill seldom lands in the
    # write: the next run is given one as a killed run leaves it, a workbook cut short.
    with open(sorted(glob.glob(out + "/*.xlsx"))[0], "rb") as whole_book, open(out + "/~stl32-1.tmp", "wb") as cut:
        cut.write(whole_book.read()[:1000])
if temporary_files() != temporary_before:
    failures.append("runs killed outright left temporary files: %s" % sorted(
        set(temporary_files()) - set(temporary_before)))
run("xls", os.path.join("matches", sorted(os.listdir(os.path.join(work, "matches")))[0]), "-o", "out/next.xls")
if scratch_folders():
    failures.append("scratch folders left after the next run: %s" % scratch_folders())
if glob.glob(out + "/~stl*"):
    failures.append("partial outputs left after the next run: %s" % glob.glob(out + "/~stl*"))
broken = [os.path.basename(p) for p in glob.glob(out + "/*.xlsx") if not whole(p)]
if broken:
    failures.append("after the killed runs, outputs not whole: %s" % broken[:5])
print("%d of %d runs interrupted with exit 130" % (interrupted, TRIALS))
if interrupted < TRIALS // 2:
    failures.append("only %d of %d runs were interrupted before they ended" % (interrupted, TRIALS))
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

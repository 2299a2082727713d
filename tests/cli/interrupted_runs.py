#!/usr/bin/python3
"""A batch over the corpus of real matches, interrupted at random moments by each signal a run
meets (SIGINT as a terminal's Ctrl-C sends it, to the whole process group; SIGTERM; SIGHUP;
SIGKILL), 20 times each, into folders that hold the whole outputs of an earlier run.

After SIGINT, SIGTERM and SIGHUP the run has exited 130, 143 or 129 and left no partial output
and no scratch folder; after SIGKILL, the next run into the same folders leaves none, also of
what was left under the id of a process that is alive now. Every
output in the folders is whole after every trial.

usage: interrupted_runs.py STUMPLINE CORPUS_FOLDER WORK_FOLDER
"""
import ctypes
import glob
import os
import random
import shutil
import signal
import subprocess
import sys
import time
import zipfile

stumpline, corpus, work = sys.argv[1:4]
shutil.rmtree(work, ignore_errors=True)
scratch = os.path.join(work, "tmp")
os.makedirs(scratch)
env = dict(os.environ, TMPDIR=scratch)
failures = []
TRIALS = 20
KINDS = {"pdf": lambda data: data.startswith(b"%PDF-") and data.rstrip().endswith(b"%%EOF"),
         "xlsx": None}


def whole_xlsx(path):
    try:
        with zipfile.ZipFile(path) as book:
            return "xl/workbook.xml" in book.namelist()
    except zipfile.BadZipFile:
        return False


def out(kind):
    return os.path.join(work, "out-" + kind)


def strays():
    return glob.glob(os.path.join(work, "out-*", "~stl*")) + os.listdir(scratch)


def broken_outputs(kind):
    broken = []
    for path in glob.glob(os.path.join(out(kind), "*." + kind)):
        if kind == "xlsx":
            ok = whole_xlsx(path)
        else:
            with open(path, "rb") as f:
                ok = KINDS[kind](f.read())
        if not ok:
            broken.append(os.path.basename(path))
    return broken


# Workers whose parent was killed come to this process, which reaps them at once: a slow init
# would keep them as zombies, which count as living processes.
PR_SET_CHILD_SUBREAPER = 36
ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def gone(group):
    while True:
        try:
            while os.waitpid(-1, os.WNOHANG)[0] > 0:
                pass
        except ChildProcessError:
            pass
        try:
            os.killpg(group, 0)
        except ProcessLookupError:
            return
        time.sleep(0.002)


matches = len(glob.glob(os.path.join(corpus, "*.json")))
for kind in KINDS:
    done = subprocess.run([stumpline, kind, corpus, "-o", out(kind), "-j", "2"], env=env, capture_output=True)
    if done.returncode != 0 or len(glob.glob(os.path.join(out(kind), "*." + kind))) != matches:
        failures.append("the earlier %s run did not write all %d matches: %r" % (kind, matches, done.stderr[-300:]))

# Two runs at once into the same folder: neither takes the other's partial files for leftovers.
both = [subprocess.Popen([stumpline, "pdf", corpus, "-o", out("pdf"), "-j", "2"], env=env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE) for _ in range(2)]
for run in both:
    if run.wait() != 0:
        failures.append("two runs at once: exit %d, %r" % (run.returncode, run.stderr.read()[-300:]))
if strays() or broken_outputs("pdf"):
    failures.append("two runs at once: left %s, outputs not whole %s" % (strays(), broken_outputs("pdf")[:5]))

random.seed(24)
one = sorted(glob.glob(os.path.join(corpus, "*.json")))[0]
for sig, code in [(signal.SIGINT, 130), (signal.SIGTERM, 143), (signal.SIGHUP, 129), (signal.SIGKILL, -9)]:
    interrupted = left_by_kill = 0
    for trial in range(TRIALS):
        kind = random.choice(list(KINDS))
        run = subprocess.Popen([stumpline, kind, corpus, "-o", out(kind), "-j", "2"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        time.sleep(random.uniform(0.01, 0.5))
        os.killpg(run.pid, sig)
        run.wait()
        gone(run.pid)
        interrupted += run.returncode == code
        what = "%s trial %d (%s)" % (sig.name, trial, kind)
        # A signal in the first milliseconds, before the tool has set up its handlers (the
        # sanitizers' start-up is slow), ends it as the signal does: nothing has been made then, and
        # the checks of what is left below hold all the same.
        if run.returncode not in (code, 0, -sig):
            failures.append("%s: exit %d, not %d" % (what, run.returncode, code))
        if sig == signal.SIGKILL:
            left_by_kill += len(strays())
            for k in KINDS:
                subprocess.run([stumpline, "xls", one, "-o", os.path.join(out(k), "next.xls")], env=env,
                               capture_output=True)
        if strays():
            failures.append("%s: left behind %s" % (what, strays()))
            for stray in strays():
                path = stray if stray.startswith(work) else os.path.join(scratch, stray)
                shutil.rmtree(path, ignore_errors=True) if os.path.isdir(path) else os.remove(path)
        if broken_outputs(kind):
            failures.append("%s: outputs not whole: %s" % (what, broken_outputs(kind)[:5]))
    print("%s: %d of %d runs interrupted with exit %d%s" % (
        sig.name, interrupted, TRIALS, code,
        ", %d files left behind by them, all removed by the next run" % left_by_kill if sig == signal.SIGKILL else ""))
    if interrupted < TRIALS // 2:
        failures.append("%s: only %d of %d runs were interrupted before they ended" % (sig.name, interrupted, TRIALS))

# What a killed run left under the id of a process alive now (ids are reused): held by nobody, so
# the next run removes it all the same.
live = os.getpid()
os.makedirs(os.path.join(scratch, "stumpline-%d-1" % live))
for left in [os.path.join(scratch, "stumpline-%d-1" % live, "workbook.xlsx"),
             os.path.join(out("pdf"), "~stl%d-0.tmp" % live)]:
    with open(left, "wb") as f:
        f.write(b"left by a killed run")
subprocess.run([stumpline, "xls", one, "-o", os.path.join(out("pdf"), "next.xls")], env=env, capture_output=True)
if strays():
    failures.append("left under a live process's id, not removed by the next run: %s" % strays())

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

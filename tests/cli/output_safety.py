#!/usr/bin/python3
"""Every writer of `stumpline` (pdf, png, xls, json -o) against the targets that lose data when
written carelessly: a full disk, a file-size limit, the match file itself under other names, a
read-only file, a symbolic link, a device, a FIFO, and stdout that cannot be written. The outputs
of many matches (csv, season) on a full disk and past a file-size limit, with no match that can
be read, and after a run of theirs was killed outright.

Each case checks the exit code, the message, and that no old file and no match file changed by a
byte. A full disk is a small tmpfs when this machine lets us mount one, else a file size limit
stands in for it. The read-only case runs as the user nobody when we are root.

usage: output_safety.py STUMPLINE MATCH.pdb WORK_FOLDER BALL_BY_BALL_FOLDER
"""
import json
import os
import resource
import shutil
import signal
import stat
import subprocess
import sys
import threading
import zipfile

stumpline, sample, work, ball_by_ball = sys.argv[1:5]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
failures = []
is_root = os.geteuid() == 0
NOBODY = 65534


def valid_pdf(data):
    return data.startswith(b"%PDF-") and data.rstrip().endswith(b"%%EOF")


def valid_png(data):
    return data.startswith(b"\x89PNG\r\n\x1a\n") and data.endswith(b"IEND\xaeB`\x82")


def valid_xls(data):
    return data[:4] == b"\x09\x00\x04\x00" and data[-4:] == b"\x0a\x00\x00\x00"


def valid_json(data):
    try:
        return json.loads(data.decode("utf-8"))["InningsCount"] > 0
    except ValueError:
        return False


# name, arguments before -o, the default output's ending (None: stdout), a check of the output,
# and the words of its full-disk and read-only messages.
WRITERS = [
    ("pdf", ["pdf"], ".pdf", valid_pdf, "Cannot write %s: No space left on device.",
     "Cannot write %s: Permission denied."),
    ("png", ["png", "--page", "1"], "-1.png", valid_png, "Cannot write %s: No space left on device.",
     "Cannot write %s: Permission denied."),
    ("xls", ["xls"], ".xls", valid_xls, "Could not write the workbook %s.",
     "Could not write the workbook %s: it may not be written."),
    ("json", ["json"], None, valid_json, "Cannot write %s: No space left on device.",
     "Cannot write %s: Permission denied."),
]


def run(command, match, output=None, as_nobody=False, limit=None, stdout=subprocess.PIPE):
    args = [stumpline, command[0], match] + command[1:] + (["-o", output] if output else [])
    if as_nobody:
        args = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups"] + args

    # SIGXFSZ as a shell leaves it (subprocess restores it): the tool must not be killed by it.
    def limited():
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    return subprocess.run(args, stdout=stdout, stderr=subprocess.PIPE, preexec_fn=limited if limit else None)


def expect(what, result, code, message):
    err = result.stderr.decode("utf-8", "replace")
    if result.returncode != code or message not in err:
        failures.append("%s: exit %d (wanted %d), stderr %r (wanted %r)" % (what, result.returncode, code, err, message))


def unchanged(what, path, before):
    if open(path, "rb").read() != before:
        failures.append("%s: %s changed" % (what, path))


def no_partial_files(what, folder):
    left = [f for f in os.listdir(folder) if f.endswith(".tmp")]
    if left:
        failures.append("%s: partial files left in %s: %s" % (what, folder, left))


def fresh_folder(name, mode=0o755):
    folder = os.path.join(work, name)
    os.makedirs(folder)
    os.chmod(folder, mode)
    return folder


def match_in(folder, name="match.pdb"):
    path = os.path.join(folder, name)
    shutil.copyfile(sample, path)
    os.chmod(path, 0o644)
    return path


def mount_small_disk(folder):
    """A 64 KB file system holding a 20 KB old file and little room beside it; False where no
    tmpfs can be mounted here."""
    if not is_root or subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder],
                                     stderr=subprocess.DEVNULL).returncode != 0:
        return False
    open(os.path.join(folder, "filler"), "wb").write(b"\0" * 40 * 1024)
    return True


def writes_and_replaces(name, command, check):
    folder = fresh_folder(name + "-replace")
    match = match_in(folder)
    target = os.path.join(folder, "old")
    open(target, "wb").write(b"old output")
    os.chmod(target, 0o640)
    expect(name + " replaces a file", run(command, match, target), 0, "")
    if not check(open(target, "rb").read()):
        failures.append("%s: the replaced file does not hold a whole output" % name)
    if stat.S_IMODE(os.stat(target).st_mode) != 0o640:
        failures.append("%s: the replaced file lost its permissions" % name)
    no_partial_files(name, folder)


def full_disk(name, command, full_message):
    folder = fresh_folder(name + "-full")
    match = match_in(work, name + "-full.pdb")
    mounted = mount_small_disk(folder)
    limit = None if mounted else 8 * 1024
    try:
        old = os.path.join(folder, "old")
        before = os.urandom(20 * 1024)
        open(old, "wb").write(before)
        result = run(command, match, old, limit=limit)
        expect("%s on a full disk (%s)" % (name, "tmpfs" if mounted else "file size limit"), result, 1,
               full_message % old if mounted or name == "xls" else "Cannot write %s:" % old)
        unchanged(name + " on a full disk", old, before)
        no_partial_files(name + " on a full disk", folder)
    finally:
        if mounted:
            subprocess.run(["umount", folder])


def past_a_size_limit(name, command, full_message):
    folder = fresh_folder(name + "-limit")
    match = match_in(folder)
    old = os.path.join(folder, "old")
    before = os.urandom(20 * 1024)
    open(old, "wb").write(before)
    message = full_message.replace("No space left on device", "File too large") % old
    expect(name + " past a file-size limit", run(command, match, old, limit=8 * 1024), 1, message)
    unchanged(name + " past a file-size limit", old, before)
    no_partial_files(name + " past a file-size limit", folder)


def refuses_its_own_input(name, command, ending):
    folder = fresh_folder(name + "-same")
    match = match_in(folder)
    before = open(match, "rb").read()
    os.makedirs(os.path.join(folder, "sub"))
    os.link(match, os.path.join(folder, "hard.pdb"))
    names = [("by its path", match), ("by a second path", os.path.join(folder, "sub", "..", "match.pdb")),
             ("by a hard link", os.path.join(folder, "hard.pdb"))]
    for how, output in names:
        expect("%s onto its match %s" % (name, how), run(command, match, output), 1,
               "Cannot write %s: it is the match file being read." % output)
    if ending:
        # The default output is the match: a match named x.pdf or y.xls, and, as no match name
        # gives its own page image name, z-1.png as a second name of z.pdb.
        if ending.endswith("png"):
            own = match_in(folder, "own.pdb")
            os.link(own, os.path.join(folder, "own" + ending))
        else:
            own = match_in(folder, "own" + ending)
        expect(name + " onto its match by the default name", run(command, own), 1,
               "Cannot write %s: it is the match file being read." % os.path.join(folder, "own" + ending))
        unchanged(name + " by the default name", own, before)
    unchanged(name + " onto its match", match, before)
    no_partial_files(name + " onto its match", folder)


def refuses_a_read_only_file(name, command, refused_message):
    folder = fresh_folder(name + "-readonly", 0o777)
    match = match_in(folder)
    target = os.path.join(folder, "kept")
    open(target, "wb").write(b"write-protected")
    if is_root:
        os.chown(target, NOBODY, NOBODY)
    os.chmod(target, 0o444)
    expect(name + " onto a read-only file", run(command, match, target, as_nobody=is_root), 1,
           refused_message % target)
    unchanged(name + " onto a read-only file", target, b"write-protected")
    no_partial_files(name + " onto a read-only file", folder)


def replaces_what_a_link_names(name, command, check):
    folder = fresh_folder(name + "-link")
    match = match_in(folder)
    real = os.path.join(folder, "real")
    open(real, "wb").write(b"old output")
    link = os.path.join(folder, "link")
    os.symlink("real", link)
    expect(name + " through a symbolic link", run(command, match, link), 0, "")
    if not os.path.islink(link) or os.readlink(link) != "real":
        failures.append("%s: the symbolic link was replaced" % name)
    if not check(open(real, "rb").read()):
        failures.append("%s: the file the link names does not hold the output" % name)
    no_partial_files(name + " through a link", folder)


def writes_into_a_device(name, command):
    folder = fresh_folder(name + "-device")
    match = match_in(folder)
    if is_root:
        device = os.path.join(folder, "null")
        os.mknod(device, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
    else:
        device = "/dev/null"
    expect(name + " into a device", run(command, match, device), 0, "")
    if not stat.S_ISCHR(os.stat(device).st_mode):
        failures.append("%s: the device %s was replaced" % (name, device))
    no_partial_files(name + " into a device", folder)


def writes_into_a_fifo(name, command, check):
    folder = fresh_folder(name + "-fifo")
    match = match_in(folder)
    fifo = os.path.join(folder, "fifo")
    os.mkfifo(fifo)
    received = []
    reader = threading.Thread(target=lambda: received.append(open(fifo, "rb").read()), daemon=True)
    reader.start()
    expect(name + " into a FIFO", run(command, match, fifo), 0, "")
    reader.join(30)
    if not received or not check(received[0]):
        failures.append("%s: the reader of the FIFO did not get a whole output" % name)
    if not stat.S_ISFIFO(os.stat(fifo).st_mode):
        failures.append("%s: the FIFO was replaced" % name)
    no_partial_files(name + " into a FIFO", folder)


for name, command, ending, check, full_message, refused_message in WRITERS:
    writes_and_replaces(name, command, check)
    full_disk(name, command, full_message)
    past_a_size_limit(name, command, full_message)
    refuses_its_own_input(name, command, ending)
    refuses_a_read_only_file(name, command, refused_message)
    replaces_what_a_link_names(name, command, check)
    writes_into_a_device(name, command)
    writes_into_a_fifo(name, command, check)

# stdout that takes no bytes: a full device, and a closed stdout.
with open("/dev/full", "wb") as full:
    expect("json to a full stdout", run(["json"], sample, stdout=full), 1,
           "Cannot write to standard output: No space left on device.")
closed = subprocess.run([stumpline, "json", sample], stdout=None, stderr=subprocess.PIPE,
                        preexec_fn=lambda: os.close(1))
expect("json to a closed stdout", closed, 1, "Cannot write to standard output: Bad file descriptor.")

# The outputs of many matches: csv and season.
TABLES = [("csv", "balls.csv"), ("season", "season.xlsx"), ("season", "season.pdf")]
MATCHES = sorted(f for f in os.listdir(ball_by_ball) if f.endswith(".json"))
COUNTS = "%d matches: 0 written, %d failed" % (len(MATCHES), len(MATCHES))


def run_table(command, inputs, output, limit=None, stdin=subprocess.DEVNULL):
    def limited():
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    return subprocess.run([stumpline, command] + inputs + ["-o", output], stdin=stdin, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, preexec_fn=limited if limit else None)


def table_keeps_the_old_output(command, output, how, inputs, message, limit=None, mounted=False):
    """A run whose one output fails keeps the old file, leaves no partial and counts every match failed."""
    folder = fresh_folder("%s-%s-%s" % (command, output, how.replace(" ", "-")))
    try:
        if mounted and not mount_small_disk(folder):
            return
        target = os.path.join(folder, output)
        before = os.urandom(20 * 1024)
        open(target, "wb").write(before)
        result = run_table(command, inputs, target, limit=limit)
        what = "%s -o %s %s" % (command, output, how)
        expect(what, result, 1, message % target)
        unchanged(what, target, before)
        no_partial_files(what, folder)
    finally:
        if mounted:
            subprocess.run(["umount", folder])


for command, output in TABLES:
    everything = [ball_by_ball]
    table_keeps_the_old_output(command, output, "on a full disk", everything,
                               "Cannot write %s: No space left on device.\n" + COUNTS, mounted=True)
    # The workbook's scratch file meets the limit first, and the library names it in its own words.
    too_large = "Cannot write %s:" if output.endswith(".xlsx") else "Cannot write %s: File too large.\n" + COUNTS
    table_keeps_the_old_output(command, output, "past a file-size limit", everything, too_large, limit=8 * 1024)
    table_keeps_the_old_output(command, output, "with no match to read", [os.path.join(work, "missing.json")],
                               "stumpline: %s: Not written: none of its matches could be read.")


def killed_csv_leaves_a_partial(folder):
    """A csv run waiting for its match on standard input, its output begun, killed outright."""
    reader, writer = os.pipe()
    process = subprocess.Popen([stumpline, "csv", "-", "-o", os.path.join(folder, "balls.csv")], stdin=reader,
                               stderr=subprocess.DEVNULL)
    os.close(reader)
    for _ in range(500):
        if any(f.endswith(".tmp") for f in os.listdir(folder)):
            break
        threading.Event().wait(0.01)
    process.kill()
    process.wait()
    os.close(writer)
    return [f for f in os.listdir(folder) if f.endswith(".tmp")]


for command, output in TABLES:
    folder = fresh_folder("%s-%s-after-a-kill" % (command, output))
    left = killed_csv_leaves_a_partial(folder)
    if not left:
        failures.append("a killed csv run left no partial file to be removed")
    result = run_table(command, [os.path.join(ball_by_ball, MATCHES[0])], os.path.join(folder, output))
    expect("%s -o %s after a killed run" % (command, output), result, 0, "")
    no_partial_files("%s -o %s after a killed run" % (command, output), folder)


def workbook_with_a_full_temporary_folder():
    """The XLSX workbook is made in memory: a full folder of temporary files neither stops it nor
    gets a file from it, and the new workbook replaces the old output."""
    temporary = fresh_folder("xlsx-full-temporary")
    if not mount_small_disk(temporary):
        return
    try:
        match = match_in(work, "xlsx-full-temporary.pdb")
        old = os.path.join(work, "xlsx-full-temporary.xlsx")
        open(old, "wb").write(os.urandom(20 * 1024))
        result = subprocess.run([stumpline, "xlsx", match, "-o", old], capture_output=True,
                                env=dict(os.environ, TMPDIR=temporary))
        if result.returncode != 0 or result.stderr:
            failures.append("xlsx with a full temporary folder: exit %d, %r" % (
                result.returncode, result.stderr.decode()))
        if not zipfile.is_zipfile(old) or "xl/workbook.xml" not in zipfile.ZipFile(old).namelist():
            failures.append("xlsx with a full temporary folder: %s is no workbook" % old)
        if os.listdir(temporary) != ["filler"]:
            failures.append("xlsx with a full temporary folder: left %s" % os.listdir(temporary))
    finally:
        subprocess.run(["umount", temporary])


workbook_with_a_full_temporary_folder()

for message in failures:
    print(message)
print("output safety: %d failures" % len(failures))
sys.exit(1 if failures else 0)

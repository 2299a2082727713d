#!/usr/bin/python3
"""Hostile files through `json`, `pdf` and `xlsx`: numbers beyond a double, nesting far deeper
than any match, files over the size limit, text that is not UTF-8, JSON that is no match, an
empty file, a real match that contradicts itself or that no game of cricket could give (a wicket
the Laws rule out, a key given twice, a control character in a name), a match of more than four
innings (a zip archive is read for its matches: its own cases are the archive checks'). Each is
refused with exit 1, its message, no output, and a peak memory (getrusage of the run) within a
small multiple of what it reads.

Then hostile inputs through every command that reads matches: control characters in a file's
name, a file that cannot be read, `-o ''`, a zip whose 300 members all point at one 60 MB
member, 3,000 nested folders under -r, a page image past the dpi bound; and a match from
standard input and from a FIFO. Each gives its exit code, its exact messages, no file left
behind, and a peak memory and CPU time within a stated bound.

The large files are made here and removed after use.

usage: hostile_files.py STUMPLINE MATCHES_FOLDER WORK_FOLDER
"""
import itertools
import json
import os
import shutil
import struct
import subprocess
import sys
import zlib

stumpline, matches, work = sys.argv[1:4]
subprocess.run(["rm", "-rf", work], check=True)  # a deep tree a run before left is too deep for rmtree
os.makedirs(work)
failures = []
MB = 1024 * 1024
# A sanitizer's build takes more memory for the same work (its shadow and its quarantine of freed
# blocks): its tests say how much more.
MEMORY_SCALE = float(os.environ.get("STUMPLINE_TEST_MEMORY_SCALE") or 1)
LIMIT = 64 * MB
with open(os.path.join(matches, "t20-1239540.json"), "rb") as f:
    REAL = f.read()
BYBALL = "Not a valid ball-by-ball match: "
NOFILE = "Not a match file: "


def place(data, offset):
    """Line and column (from 1, columns in characters) of a byte, as an editor shows them."""
    line = data.count(b"\n", 0, offset) + 1
    start = data.rfind(b"\n", 0, offset) + 1
    return "line %d, column %d" % (line, len(data[start:offset].decode("utf-8")) + 1)


def write(name, *pieces, repeat=None):
    """A file of the pieces; `repeat` = (piece, bytes) fills that many bytes with the piece in between."""
    path = os.path.join(work, name)
    with open(path, "wb") as f:
        f.write(pieces[0])
        if repeat:
            piece, total = repeat
            chunk = piece * max(1, MB // len(piece))
            for start in range(0, total, len(chunk)):
                f.write(chunk[:total - start])
        for piece in pieces[1:]:
            f.write(piece)
    return path


def inserted(after, text):
    """The real match with `text` put in just after the first `after`, and where it starts."""
    at = REAL.index(after) + len(after)
    return REAL[:at] + text + REAL[at:], at


def first_wicket(match):
    """The delivery of the first wicket of the real match: Mohammad Rizwan caught at 14.4."""
    for over in match["innings"][0]["overs"]:
        for delivery in over["deliveries"]:
            if "wickets" in delivery:
                return delivery


def changed(change):
    """The real match with its first wicket's delivery changed by `change`, as JSON."""
    match = json.loads(REAL)
    change(first_wicket(match))
    return json.dumps(match).encode()


def out_twice():
    delivery = first_wicket(json.loads(REAL))
    return changed(lambda d: d["wickets"].append(d["wickets"][0])), delivery["wickets"][0]["player_out"]


def called(extra, kind):
    """A change: the ball called a wide or a no-ball, and the batter out as `kind` on it."""
    def change(delivery):
        delivery.setdefault("extras", {})[extra] = 1
        delivery["runs"]["extras"] += 1
        delivery["runs"]["total"] += 1
        delivery["wickets"][0] = {"player_out": delivery["batter"], "kind": kind}
    return change


def non_striker_out(kind):
    def change(delivery):
        delivery["wickets"][0] = {"player_out": delivery["non_striker"], "kind": kind}
    return change


def named(match, name):
    """The real match with its first player named `name` wherever he is named."""
    first = json.loads(REAL)["info"]["players"]["Pakistan"][0]
    return match.replace(json.dumps(first).encode(), json.dumps(name).encode())


def many_innings():
    """The real match's innings again and again, 56 MB as dense as JSON goes (no indenting), and
    how many; nothing of it stays in this script's memory, which a run's peak would count."""
    match = json.loads(REAL)
    innings = json.dumps(match.pop("innings"))[1:-1].encode()  # the match's two, without the brackets
    head = json.dumps(match)[:-1].encode() + b', "innings": ['
    piece = innings + b", "
    times = 56 * MB // len(piece)
    return write("innings.json", head, innings + b"]}", repeat=(piece, times * len(piece))), 2 * (times + 1)


def within(reads, multiple=8):
    """The program's own needs (fonts, the workbook library) and a multiple of the bytes it reads."""
    return 64 * MB + multiple * reads


def cases():
    """(what, file, message, the peak memory allowed) - made one at a time, as they are used."""
    yield "a number beyond a double", write("e400.json", b'{"a":1e400}'), BYBALL + \
        "a number out of range at line 1, column 6", within(16)
    data, at = inserted(b'"info": {', b'"x": 3e383, ')
    yield "3e383 in a real match", write("e383.json", data), BYBALL + \
        "a number out of range at " + place(data, at + 5), within(len(data))
    yield "100,000 nines", write("nines.json", b'{"a":', b"}", repeat=(b"9", 100000)), BYBALL + \
        "a number out of range at line 1, column 6", within(100010)
    yield "64 MB of [", write("brackets.json", b"", repeat=(b"[", LIMIT)), BYBALL + \
        "JSON nested more than 32 levels deep", within(LIMIT)
    data, at = inserted(b'"info": {', b'"x": ' + b"[" * 2000 + b"]" * 2000 + b", ")
    yield "a real match with a deeply nested unknown key", write("nested.json", data), BYBALL + \
        "JSON nested more than 32 levels deep", within(len(data))
    yield "a real match over the limit", write("padded.json", REAL[:-2], b"}", repeat=(b" ", LIMIT + MB)), NOFILE + \
        "too large (66 MB; the limit is 64 MB)", within(0)
    yield "200 MB of white space", write("spaces.json", b"", repeat=(b" \n", 200 * MB)), NOFILE + \
        "too large (200 MB; the limit is 64 MB)", within(0)
    for name, encoding, bom in [("UTF-16", "utf-16-le", b"\xff\xfe"), ("UTF-16", "utf-16-be", b"\xfe\xff"),
                                ("UTF-32", "utf-32-le", b"\xff\xfe\x00\x00")]:
        yield "%s text (%s)" % (name, encoding), write(encoding + ".json", bom + REAL.decode().encode(encoding)), \
            NOFILE + name + " text: save it as UTF-8", within(4 * len(REAL))
    yield "a JSON array", write("array.json", b"[", REAL, b"]"), BYBALL + "a JSON array, not a match", within(len(REAL))
    data, at = inserted(b'"Pakistan": [\n        "Mohammad ', b"\xff")
    yield "invalid UTF-8", write("latin.json", data), BYBALL + "invalid UTF-8 at " + place(data, at), within(len(data))
    data, batter = out_twice()
    yield "a batter out twice on one ball", write("twice.json", data), BYBALL + \
        "the data contradicts itself at innings 1, ball 14.4: %s is out twice on one ball" % batter, within(len(data))
    for what, change, message in [
            ("caught off a wide", called("wides", "caught"), "Mohammad Rizwan cannot be out caught off a wide"),
            ("bowled off a no-ball", called("noballs", "bowled"), "Mohammad Rizwan cannot be out bowled off a no-ball"),
            ("the non-striker stumped", non_striker_out("stumped"),
             "the non-striker Babar Azam cannot be out stumped")]:
        data = changed(change)
        yield what, write("laws.json", data), BYBALL + \
            "the data contradicts itself at innings 1, ball 14.4: " + message, within(len(data))
    data = REAL.replace(b'"batter": ', b'"batter": "JJ Roy", "batter": ', 1)
    yield "a key given twice", write("key-twice.json", data), BYBALL + \
        'the key "batter" is given twice in one object', within(len(data))
    for what, name, message in [("a NUL in a name", "HG Mun\0sey", "a player holds a control character (U+0000)"),
                                ("a terminal's codes in a name", "\x1b]0;x\x07\x1b[2J",
                                 "a player holds a control character (U+001B)")]:
        data = named(REAL, name)
        yield what, write("control.json", data), BYBALL + "not a Cricsheet match: " + message, within(len(data))
    path, innings = many_innings()
    yield "a match of %d innings" % innings, path, BYBALL + \
        "a match of more than four innings is too large for the sheet", within(os.path.getsize(path), 5)
    yield "an empty file", write("empty.json", b""), NOFILE + "an empty file", within(0)


def run(args, stdin=subprocess.DEVNULL, prefix=()):
    """Exit code, stderr, peak memory in bytes and CPU seconds of one run."""
    # wait4 gives the run's own peak memory; this script stays small so that it adds little.
    process = subprocess.Popen(list(prefix) + [stumpline] + args, stdin=stdin, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    stderr = process.stderr.read().decode("utf-8", "replace")
    _, status, usage = os.wait4(process.pid, 0)
    return os.waitstatus_to_exitcode(status), stderr, usage.ru_maxrss * 1024, usage.ru_utime + usage.ru_stime


peaks = []
for what, path, message, bound in cases():
    for command in ["json", "pdf", "xlsx"]:
        output = os.path.join(work, "out." + command)
        code, stderr, peak, _ = run([command, path, "-o", output])
        peaks.append((peak, what, command))
        expected = "stumpline: %s: %s\n" % (path, message)
        if code != 1 or stderr != expected:
            failures.append("%s, %s: exit %d, %r (expected %r)" % (what, command, code, stderr, expected))
        if os.path.exists(output):
            failures.append("%s, %s: an output was written" % (what, command))
            os.remove(output)
        if peak > bound * MEMORY_SCALE:
            failures.append("%s, %s: %d MB at the peak, over %d MB" % (what, command, peak // MB, bound // MB))
    os.remove(path)

print("peak memory: %s" % ", ".join("%s %s %d MB" % (w, c, p // MB) for p, w, c in sorted(peaks)[-4:]))


def shared_data_zip(path, pieces, count):
    """A zip whose `count` directory entries all point at the one member made of `pieces`, as a zip
    bomb is made (no archiver writes one). Compressed piece by piece, so that this script stays small."""
    deflate = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed, crc, size = b"", 0, 0
    for piece in pieces:
        packed += deflate.compress(piece)
        crc, size = zlib.crc32(piece, crc), size + len(piece)
    packed += deflate.flush()
    name = b"000.json"
    local = struct.pack("<IHHHHHIIIHH", 0x04034b50, 20, 0, 8, 0, 0, crc, len(packed), size, len(name), 0)
    directory = b""
    for k in range(count):
        member = b"%03d.json" % k  # names as long as the one in the local header, which minizip checks
        directory += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014b50, 20, 20, 0, 8, 0, 0, crc, len(packed), size,
                                 len(member), 0, 0, 0, 0, 0, 0) + member
    end = struct.pack("<IHHHHIIH", 0x06054b50, 0, 0, count, count, len(directory), len(local + name + packed), 0)
    with open(path, "wb") as f:
        f.write(local + name + packed + directory + end)
    return path, size


def nested_folders(top, depth, match):
    """`depth` folders one inside the next under `top`, the match at the bottom; made through
    folder handles, as the whole path is longer than the system takes at once."""
    os.makedirs(top)
    fd = os.open(top, os.O_RDONLY)
    for _ in range(depth):
        os.mkdir("d", dir_fd=fd)
        inner = os.open("d", os.O_RDONLY, dir_fd=fd)
        os.close(fd)
        fd = inner
    with open(os.open("deepest.json", os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=fd), "wb") as f:
        f.write(REAL)
    os.close(fd)
    return top


def partial_files(folder):
    return sorted(f for f in os.listdir(folder) if f.startswith("~stl"))


def input_cases():
    """(what, arguments, exit code, exact stderr lines, peak bytes, CPU seconds[, a command to run it
    under]), made as they are used."""
    evil = os.path.join(os.fsencode(work), b"evil\x1b]0;owned\x07\x1b[2J\xc2\x9b\xff\x7f.json")
    with open(evil, "wb"):
        pass
    shown = os.path.join(work, "evil\\x1b]0;owned\\x07\\x1b[2J\\u009b\\xff\\x7f.json")
    for command in ["json", "csv"]:
        yield "control characters in a file's name (%s)" % command, [command, evil], 1, \
            "stumpline: %s: Not a match file: an empty file\n" % shown + \
            ("stumpline: standard output: Not written: none of its matches could be read.\n" if command == "csv" else ""), \
            64 * MB, 2
    os.remove(evil)
    locked = write("locked.json", REAL)
    os.chmod(locked, 0)
    as_nobody = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] if os.geteuid() == 0 else []
    for command in ["json", "csv"]:
        yield ("a file the user may not read (%s)" % command, [command, locked], 1,
               "stumpline: %s: Cannot read the match: Permission denied.\n" % locked +
               ("stumpline: standard output: Not written: none of its matches could be read.\n"
                if command == "csv" else ""), 64 * MB, 2, as_nobody)
    os.remove(locked)
    long_name = os.path.join(work, "x" * 300 + ".json")
    yield "a name too long for the system", ["json", long_name], 1, \
        "stumpline: %s: Cannot read the match: File name too long.\n" % long_name, 64 * MB, 2
    for command in ["json", "pdf", "xlsx", "csv", "season"]:
        yield "-o '' (%s)" % command, [command, os.path.join(matches, "t20-1239540.json"), "-o", ""], 2, \
            "stumpline: --output: -o names the output: a file, a folder or - (standard output), not \"\"\n" \
            "Run 'stumpline %s --help' for more information.\n" % command, 64 * MB, 2
    yield "png beyond the dpi bound", ["png", os.path.join(matches, "t20-1239540.json"), "--dpi", "1200"], 2, \
        "stumpline: --dpi: a number from 1 to 600, not \"1200\"\nRun 'stumpline png --help' for more information.\n", \
        64 * MB, 2
    # The match padded to 60 MB with white space, 300 members deep: one is read, the rest named.
    padding = (b" " * MB for _ in range(60))
    bomb, size = shared_data_zip(os.path.join(work, "bomb.zip"), itertools.chain([REAL[:-2]], padding, [b"}"]), 300)
    refused = "".join("stumpline: %s/%03d.json: Not read: its data in the archive is also that of %s/000.json, which is "
                      "read once.\n" % (bomb, k, bomb) for k in range(1, 300))
    yield "300 members sharing one 60 MB member (csv)", ["csv", bomb, "-o", os.path.join(work, "out.csv")], 1, \
        refused + "300 matches: 1 written, 299 failed\n", 64 * MB + 3 * size, 10
    yield "300 members sharing one 60 MB member (season)", \
        ["season", bomb, "-o", os.path.join(work, "out.xlsx"), "-j", "4"], 1, \
        refused + "300 matches: 1 counted, 0 repeats left out, 0 left out by the filters, 299 failed\n", \
        64 * MB + 3 * size, 10
    os.remove(bomb)
    top = nested_folders(os.path.join(work, "nested"), 3000, REAL)
    bound = os.path.join(top, *["d"] * 32)
    yield "3,000 nested folders under -r", ["json", "-r", top, "-o", os.path.join(work, "out-nested")], 1, \
        "stumpline: %s: Not looked into: -r goes 32 folders deep at most.\n" % bound, 64 * MB, 5
    subprocess.run(["rm", "-rf", top, os.path.join(work, "out-nested")], check=True)  # too deep for rmtree


for case in input_cases():
    what, args, code_wanted, stderr_wanted, peak_bound, cpu_bound = case[:6]
    prefix = case[6] if len(case) > 6 else ()
    code, stderr, peak, cpu = run(args, prefix=prefix)
    # Matches done on threads say their lines in the order they are done.
    if code != code_wanted or sorted(stderr.splitlines()) != sorted(stderr_wanted.splitlines()):
        failures.append("%s: exit %d, %r (expected %d, %r)" % (what, code, stderr[:600], code_wanted,
                                                                stderr_wanted[:600]))
    if peak > peak_bound * MEMORY_SCALE or cpu > cpu_bound:
        failures.append("%s: %d MB and %.1f s of CPU, over %d MB or %d s" % (what, peak // MB, cpu, peak_bound // MB,
                                                                             cpu_bound))
    print("%s: exit %d, %d MB, %.2f s" % (what, code, peak // MB, cpu))
    if partial_files(work):
        failures.append("%s: partial files left: %s" % (what, partial_files(work)))
    for name in os.listdir(work):
        if (name.startswith("out") or name.startswith("~stl")) and os.path.isfile(os.path.join(work, name)):
            os.remove(os.path.join(work, name))

# A match from standard input and from a FIFO, through every command that reads one.
match = os.path.join(matches, "t20-1239540.json")
for command, output in [("json", "out.json"), ("pdf", "out.pdf"), ("xlsx", "out.xlsx"), ("csv", "out.csv"),
                        ("season", "out.xlsx")]:
    for how in ["standard input", "a FIFO"]:
        out = os.path.join(work, output)
        if how == "standard input":
            with open(match, "rb") as f:
                code, stderr, _, _ = run([command, "-", "-o", out], stdin=f)
        else:
            fifo = os.path.join(work, "fifo")
            os.mkfifo(fifo)
            feeder = subprocess.Popen(["sh", "-c", 'cat "$1" > "$2"', "sh", match, fifo])
            code, stderr, _, _ = run([command, fifo, "-o", out])
            feeder.wait()
            os.remove(fifo)
        size = os.path.getsize(out) if os.path.exists(out) else 0
        if code != 0 or stderr != "" or size < 1000:
            failures.append("%s from %s: exit %d, %r, an output of %d bytes" % (command, how, code, stderr, size))
        if os.path.exists(out):
            os.remove(out)
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

#!/usr/bin/python3
"""Hostile files through `json`, `pdf` and `xlsx`: numbers beyond a double, nesting far deeper
than any match, files over the size limit, text that is not UTF-8, JSON that is no match, an
empty file, a real match that contradicts itself or that no game of cricket could give (a wicket
the Laws rule out, a key given twice, a control character in a name), a match of more than four
innings (a zip archive is read for its matches: its own cases are the archive checks'). Each is
refused with exit 1, its message, no output, and a peak memory (getrusage of the run) within a
small multiple of what it reads.

The large files are made here and removed after use.

usage: hostile_files.py STUMPLINE MATCHES_FOLDER WORK_FOLDER
"""
import json
import os
import shutil
import subprocess
import sys

stumpline, matches, work = sys.argv[1:4]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
failures = []
MB = 1024 * 1024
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


def run(args):
    # wait4 gives the run's own peak memory; this script stays small so that it adds little.
    process = subprocess.Popen([stumpline] + args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    stderr = process.stderr.read().decode("utf-8", "replace")
    _, status, usage = os.wait4(process.pid, 0)
    return os.waitstatus_to_exitcode(status), stderr, usage.ru_maxrss * 1024


peaks = []
for what, path, message, bound in cases():
    for command in ["json", "pdf", "xlsx"]:
        output = os.path.join(work, "out." + command)
        code, stderr, peak = run([command, path, "-o", output])
        peaks.append((peak, what, command))
        expected = "stumpline: %s: %s\n" % (path, message)
        if code != 1 or stderr != expected:
            failures.append("%s, %s: exit %d, %r (expected %r)" % (what, command, code, stderr, expected))
        if os.path.exists(output):
            failures.append("%s, %s: an output was written" % (what, command))
            os.remove(output)
        if peak > bound:
            failures.append("%s, %s: %d MB at the peak, over %d MB" % (what, command, peak // MB, bound // MB))
    os.remove(path)

print("peak memory: %s" % ", ".join("%s %s %d MB" % (w, c, p // MB) for p, w, c in sorted(peaks)[-4:]))
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

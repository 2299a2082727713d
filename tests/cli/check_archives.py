#!/usr/bin/python3
"""Cricsheet's zip archives given where a folder is: the same outputs as from the unzipped folder, the
README.txt passed over, and each bad member named while the rest go on: a damaged member, a member
that is no match, a member named ../x.json (written inside -o only), a member that inflates far past
its declared size (refused in bounded memory), and a damaged archive.

usage: check_archives.py STUMPLINE MATCHES_FOLDER CORPUS_FOLDER|"" WORK_FOLDER
"""
import glob
import os
import shutil
import struct
import subprocess
import sys
import zipfile
import zlib

stumpline, matches, corpus, work = sys.argv[1:5]
stumpline = os.path.abspath(stumpline)
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
failures = []

real = sorted(glob.glob(os.path.join(os.path.abspath(matches), "*.json")))
if corpus:
    real += sorted(glob.glob(os.path.join(os.path.abspath(corpus), "*.json")))
README = b"The matches in this archive are from Cricsheet.\n"


def run(*args):
    return subprocess.run([stumpline, *args], capture_output=True, cwd=work)


def path(name):
    return os.path.join(work, name)


def outputs(folder):
    found = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            found[name] = f.read()
    return found


def check(what, ok, detail=""):
    if not ok:
        failures.append("%s %s" % (what, detail))


def make_zip(name, members):
    with zipfile.ZipFile(path(name), "w", zipfile.ZIP_DEFLATED) as z:
        for arcname, data in members:
            z.writestr(zipfile.ZipInfo(arcname), data, zipfile.ZIP_DEFLATED)
    return path(name)


def read(match):
    with open(match, "rb") as f:
        return f.read()


# The same outputs from the folder and from the archive, README.txt and all.
unzipped = path("unzipped")
os.makedirs(unzipped)
for match in real:
    shutil.copy(match, unzipped)
archive = make_zip("all_json.zip", [(os.path.basename(m), read(m)) for m in real] + [("README.txt", README)])
for command in ("json", "xls"):
    from_folder = run(command, unzipped, "-o", path(command + "-folder"))
    from_zip = run(command, archive, "-o", path(command + "-zip"))
    check(command + " of the folder", from_folder.returncode == 0, from_folder.stderr[:300])
    # Nothing said of the README: the batch's count of matches is the one line.
    counts = ("%d matches: %d written, 0 failed\n" % (len(real), len(real))).encode()
    check(command + " of the archive", from_zip.returncode == 0 and from_zip.stderr == counts, from_zip.stderr[:300])
    a, b = outputs(path(command + "-folder")), outputs(path(command + "-zip"))
    check(command + ": one output per match", len(a) == len(real) and sorted(a) == sorted(b), "%d %d" % (len(a), len(b)))
    differ = [name for name in a if a[name] != b.get(name)]
    check(command + ": archive and folder give the same outputs", not differ, differ[:5])

# Without -o the outputs go beside the archive, named after the members.
beside = os.path.join(work, "beside")
os.makedirs(beside)
small = os.path.join(beside, "two.zip")
shutil.copy(make_zip("two.zip", [("t20s/" + os.path.basename(m), read(m)) for m in real[:2]]), small)
done = run("xls", small)
check("beside the archive", done.returncode == 0 and sorted(os.listdir(beside)) ==
      sorted(["two.zip"] + [os.path.basename(m)[:-5] + ".xls" for m in real[:2]]), os.listdir(beside))

# Bad members are named; the good ones are done; nothing is written outside -o.
good = real[0]
deflated = zlib.compressobj(9, zlib.DEFLATED, -15)
members = [("good.json", read(good)), ("README.txt", README), ("notes.json", b'{"about": "no match"}'),
           ("../escaped.json", read(real[1])), ("C:drive.json", read(real[3])), ("damaged.json", read(real[2]))]
bad = make_zip("bad.zip", members)
data = bytearray(read(bad))
# Spoil the middle of the damaged member's compressed bytes.
with zipfile.ZipFile(bad) as z:
    info = z.getinfo("damaged.json")
start = info.header_offset + 30 + len(info.filename) + len(info.extra)
for k in range(start + info.compress_size // 2, start + info.compress_size // 2 + 40):
    data[k] ^= 0x5A
with open(bad, "wb") as f:
    f.write(data)
out = path("bad-out")
result = run("json", bad, "-o", out)
err = result.stderr.decode()
check("bad members: exit 1", result.returncode == 1, err)
check("the damaged member is named", "bad.zip/damaged.json: Cannot take the match from the archive" in err, err)
check("the member that is no match is named", "bad.zip/notes.json: Not a valid ball-by-ball match" in err, err)
check("README.txt is passed over", "README" not in err, err)
check("the good members are done", sorted(os.listdir(out)) == ["drive.json", "escaped.json", "good.json"],
      os.listdir(out))
check("nothing written beside -o", not os.path.exists(path("escaped.json")), os.listdir(work))


def local_header(name, crc, compressed, size):
    return struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, 8, 0, 0, crc, compressed, size, len(name), 0) + name


def central_entry(name, crc, compressed, size, offset):
    return struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, 8, 0, 0, crc, compressed, size, len(name),
                       0, 0, 0, 0, 0, offset) + name


def hand_made_zip(name, entries):
    """A zip whose directory declares the sizes given, whatever the data inflates to."""
    body, directory = b"", b""
    for arcname, stream, crc, declared in entries:
        directory += central_entry(arcname, crc, len(stream), declared, len(body))
        body += local_header(arcname, crc, len(stream), declared) + stream
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entries), len(entries), len(directory), len(body), 0)
    with open(path(name), "wb") as f:
        f.write(body + directory + end)
    return path(name)


# 256 MB of spaces that declares itself a kilobyte, and one that owns up to 2 GB.
chunk = deflated.compress(b" " * (64 << 20))
bomb = b"".join([chunk] + [deflated.compress(b" " * (64 << 20)) for _ in range(3)]) + deflated.flush()
good_stream = zlib.compressobj(9, zlib.DEFLATED, -15)
good_bytes = read(good)
good_deflated = good_stream.compress(good_bytes) + good_stream.flush()
bombs = hand_made_zip("bomb.zip", [(b"bomb.json", bomb, zlib.crc32(b" " * 1024), 1024),
                                   (b"huge.json", bomb, 0, 2 << 30),
                                   (b"good.json", good_deflated, zlib.crc32(good_bytes), len(good_bytes))])
# The peak of this run alone: the runs before it share this process's count of its children, and
# a batch on threads is one child however many matches it holds at once.
measured = subprocess.run(
    [sys.executable, "-c",
     "import resource, subprocess, sys\n"
     "done = subprocess.run(sys.argv[1:], capture_output=True)\n"
     "sys.stdout.write(str(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss) + '\\n')\n"
     "sys.stdout.write(done.stderr.decode())\n"
     "sys.exit(done.returncode)\n",
     stumpline, "json", bombs, "-o", path("bomb-out"), "-j", "1"],
    capture_output=True, cwd=work)
peak_line, _, err = measured.stdout.decode().partition("\n")
peak_kb = int(peak_line)
result = measured
check("bomb: exit 1", result.returncode == 1, err)
check("the bomb is refused", "bomb.zip/bomb.json: Cannot take the match from the archive: it inflates past" in err, err)
check("the huge member is refused", "bomb.zip/huge.json: Cannot take the match from the archive: it is too large" in err, err)
check("the good member beside them is done", os.listdir(path("bomb-out")) == ["good.json"], os.listdir(path("bomb-out")))
check("bounded memory", 0 < peak_kb < 150 * 1024, "peak %d kB" % peak_kb)

# A damaged archive is named; the other inputs are done.
with open(path("broken.zip"), "wb") as f:
    f.write(b"PK\x03\x04" + b"\x00" * 200)
result = run("json", path("broken.zip"), good, "-o", path("broken-out"))
err = result.stderr.decode()
check("damaged archive: exit 1", result.returncode == 1, err)
check("the damaged archive is named", "broken.zip: Not a zip archive this program can read" in err, err)
check("the match beside it is done", os.listdir(path("broken-out")) == [os.path.basename(good)], err)

for failure in failures:
    print("FAIL:", failure)
print("%d matches through an archive; %d failures" % (len(real), len(failures)))
sys.exit(1 if failures else 0)

#!/usr/bin/python3
"""csv and season hold one match at a time, not every match given: over 2,000 and over 20,000
matches (the corpus under new names, in one zip archive each, made once in the work folder) their
peak memory stays under the bound the README states and within 1.5x of each other. Those are
repeats to the season, which counts a match's bytes once; over 2,400 different matches (the
corpus ten times, each copy's players given registry ids of their own: some 18,000 players) the
season's peak stays under the bound as well.

usage: constant_memory.py STUMPLINE CORPUS_FOLDER WORK_FOLDER
"""
import glob
import hashlib
import os
import re
import struct
import subprocess
import sys
import zipfile
import zlib

stumpline, corpus, work = sys.argv[1:4]
os.makedirs(work, exist_ok=True)
BOUND_MB = 48
JOBS = "1"


def make_archive(path, count):
    """A zip of `count` members, m00000.json, ..., the corpus's matches over and over; each match is
    compressed once and its bytes written under every name it takes."""
    if os.path.exists(path):
        return
    matches = []
    for name in sorted(glob.glob(os.path.join(corpus, "*.json"))):
        data = open(name, "rb").read()
        packer = zlib.compressobj(6, zlib.DEFLATED, -15)
        matches.append((zlib.crc32(data), len(data), packer.compress(data) + packer.flush()))
    directory = b""
    with open(path + ".part", "wb") as out:
        for k in range(count):
            crc, size, packed = matches[k % len(matches)]
            name = b"m%05d.json" % k
            offset = out.tell()
            out.write(struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, 8, 0, 0, crc, len(packed), size, len(name), 0))
            out.write(name + packed)
            directory += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, 8, 0, 0, crc, len(packed), size,
                                     len(name), 0, 0, 0, 0, 0, offset) + name
        start = out.tell()
        out.write(directory)
        out.write(struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, count, count, len(directory), start, 0))
    os.rename(path + ".part", path)


def make_distinct_archive(path, copies):
    """A zip of the corpus `copies` times over, each copy after the first with every registry id
    replaced by one of its own: the same innings, played by new players."""
    if os.path.exists(path):
        return
    registry_id = re.compile(rb'"([0-9a-f]{8})"')
    with zipfile.ZipFile(path + ".part", "w", zipfile.ZIP_DEFLATED) as archive:
        for copy in range(copies):
            for name in sorted(glob.glob(os.path.join(corpus, "*.json"))):
                data = open(name, "rb").read()
                if copy > 0:
                    data = registry_id.sub(
                        lambda m: b'"%s"' % hashlib.sha1(m.group(1) + b"/%d" % copy).hexdigest()[:8].encode(), data)
                archive.writestr("c%d-%s" % (copy, os.path.basename(name)), data)
    os.rename(path + ".part", path)


def peak_mb(*args):
    """The command's exit code, its peak resident memory in MB and what it said. GNU time starts
    it and reads the peak: a child started from this script counts the script's own memory (some
    18 MB with the archives made) in its peak, which would hide what the command itself holds."""
    peak_file = os.path.join(work, "peak.txt")
    child = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak_file, stumpline, *args],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, cwd=work)
    said = child.stderr.decode("utf-8", "replace")
    if child.returncode != 0:
        print("%s: exit %d: %s" % (" ".join(args), child.returncode, said[-400:]))
    kilobytes = open(peak_file).read().split()[-1]
    return child.returncode, int(kilobytes) / 1024, said


failures = []
archives = {}
for count in (2000, 20000):
    # Named from the work folder, as a user names Cricsheet's zip beside him.
    archives[count] = "matches-%d.zip" % count
    make_archive(os.path.join(work, archives[count]), count)
for command, output in [("csv", "balls.csv"), ("season", "season.xlsx")]:
    peaks = {}
    for count, archive in archives.items():
        code, peaks[count], _ = peak_mb(command, archive, "-j", JOBS, "-o", output)
        if code != 0:
            failures.append("%s over %d matches: exit %d" % (command, count, code))
    print("%s -j %s: %.1f MB over 2,000 matches, %.1f MB over 20,000" % (command, JOBS, peaks[2000], peaks[20000]))
    if max(peaks.values()) > BOUND_MB:
        failures.append("%s peaks at %.1f MB, over the bound of %d MB" % (command, max(peaks.values()), BOUND_MB))
    if peaks[20000] > 1.5 * peaks[2000]:
        failures.append("%s grows with the matches: %.1f MB against %.1f MB" % (command, peaks[20000], peaks[2000]))
    os.remove(os.path.join(work, output))
make_distinct_archive(os.path.join(work, "different-2400.zip"), 10)
code, peak, said = peak_mb("season", "different-2400.zip", "-j", JOBS, "-o", "season.xlsx")
print("season -j %s: %.1f MB over 2,400 different matches" % (JOBS, peak))
if code != 0 or peak > BOUND_MB or "2400 counted" not in said:
    failures.append("season over 2,400 different matches: exit %d, %.1f MB (bound %d MB): %s" %
                    (code, peak, BOUND_MB, said.strip()[-200:]))
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

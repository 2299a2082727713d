#!/usr/bin/python3
"""csv and season hold one match at a time, not every match given: over 2,000 and over 20,000
matches (the corpus under new names, in one zip archive each, made once in the work folder) their
peak memory stays under the bound the README states and within 1.5x of each other.

usage: constant_memory.py STUMPLINE CORPUS_FOLDER WORK_FOLDER
"""
import glob
import os
import struct
import subprocess
import sys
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


def peak_mb(*args):
    """The command's exit code and its peak resident memory in MB."""
    child = subprocess.Popen([stumpline, *args], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, cwd=work)
    err = child.stderr.read()
    _, status, usage = os.wait4(child.pid, 0)
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        print("%s: exit %d: %s" % (" ".join(args), code, err.decode("utf-8", "replace")[-400:]))
    return code, usage.ru_maxrss / 1024


failures = []
archives = {}
for count in (2000, 20000):
    # Named from the work folder, as a user names Cricsheet's zip beside him.
    archives[count] = "matches-%d.zip" % count
    make_archive(os.path.join(work, archives[count]), count)
for command, output in [("csv", "balls.csv"), ("season", "season.xlsx")]:
    peaks = {}
    for count, archive in archives.items():
        code, peaks[count] = peak_mb(command, archive, "-j", JOBS, "-o", output)
        if code != 0:
            failures.append("%s over %d matches: exit %d" % (command, count, code))
    print("%s -j %s: %.1f MB over 2,000 matches, %.1f MB over 20,000" % (command, JOBS, peaks[2000], peaks[20000]))
    if max(peaks.values()) > BOUND_MB:
        failures.append("%s peaks at %.1f MB, over the bound of %d MB" % (command, max(peaks.values()), BOUND_MB))
    if peaks[20000] > 1.5 * peaks[2000]:
        failures.append("%s grows with the matches: %.1f MB against %.1f MB" % (command, peaks[20000], peaks[2000]))
    os.remove(os.path.join(work, output))
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

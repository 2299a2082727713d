#!/usr/bin/python3
"""The Windows tool under wine as a Windows user meets it. A path beginning with / (wine gives Unix
paths so) is a path, not an option, while --name and -x stay options. Through a pipe its messages
and outputs are the UTF-8 bytes unchanged; on a console (wine makes one of a terminal) they are
given as UTF-16, so letters outside the code page show whole where the bytes would come out
garbled ("Łódź" as "Å\x81Ã³dÅº").

usage: wine_command_line.py STUMPLINE.EXE SAMPLE.json WORK_FOLDER
"""
import fcntl
import os
import pty
import re
import select
import shutil
import struct
import subprocess
import sys
import termios
import time
import zipfile

stumpline, sample, work = sys.argv[1:4]
stumpline, work = os.path.abspath(stumpline), os.path.abspath(work)
failures = []
MISSING = work + "/Gdańsk.json"
ODD = "odd.zip/m-\\xa5\\xa6.json"  # as the message shows the member's bytes that are no UTF-8


def usage(text, command):
    return "stumpline: %s\r\nRun 'stumpline %s --help' for more information.\r\n" % (text, command)


def fresh():
    """The work folder with the sample, under a name in letters outside the code page too, the
    sample with a player so named, an archive of it so named, and an archive whose member's name
    is in an old code page's bytes."""
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    shutil.copy(sample, os.path.join(work, "t20.json"))
    with open(sample, encoding="utf-8") as f:
        text = f.read()
    with open(os.path.join(work, "named.json"), "w", encoding="utf-8") as f:
        f.write(text.replace('"Imad Wasim"', '"İmad Waşim"'))
    shutil.copy(sample, os.path.join(work, "Łódź.json"))
    with zipfile.ZipFile(os.path.join(work, "named.zip"), "w") as z:
        z.write(sample, "Kraków.json")
    archive = os.path.join(work, "odd.zip")
    with zipfile.ZipFile(archive, "w") as z:
        z.writestr("m-QQ.json", b"not json")
        z.write(sample, "good-Q.json")
    with open(archive, "rb") as f:
        data = f.read()
    with open(archive, "wb") as f:
        f.write(data.replace(b"m-QQ.json", b"m-\xa5\xa6.json").replace(b"good-Q.json", b"good-\xa5.json"))
    return set(os.listdir(work))


# (what, arguments, exit code, exact stderr, files made)
CASES = [
    ("a match by its path from the root", ["json", work + "/t20.json", "-o", "a.json"], 0, "", ["a.json"]),
    ("a match by its drive's path", ["json", "Z:" + work + "/t20.json", "-o", "b.json"], 0, "", ["b.json"]),
    ("the output by its path from the root", ["xlsx", "t20.json", "-o", work + "/c.xlsx"], 0, "", ["c.xlsx"]),
    ("a match from the root that is not there, named in letters outside the code page", ["json", MISSING], 1,
     "stumpline: %s: No such file.\r\n" % MISSING, []),
    ("a long option beside a path from the root", ["json", "--bogus", work + "/t20.json"], 2,
     usage('json has no option "--bogus"', "json"), []),
    ("a short option after a path from the root", ["xlsx", work + "/t20.json", "-x"], 2,
     usage('xlsx has no option "-x"', "xlsx"), []),
    ("an archive's member named in letters outside the code page", ["xlsx", "named.zip"], 0, "", ["Kraków.xlsx"]),
    # Windows holds no such name: its bytes that are no UTF-8 become U+FFFD.
    ("an archive's members named in bytes that are no UTF-8", ["xlsx", "-j", "1", "odd.zip"], 1,
     "stumpline: %s: Not a match file: text that is not JSON\r\n2 matches: 1 written, 1 failed\r\n" % ODD,
     ["good-\ufffd.xlsx"]),
]


def through_pipes():
    for what, args, code, stderr, made in CASES:
        given = fresh()
        out = subprocess.run(["wine", stumpline, *args], capture_output=True, cwd=work)
        new = sorted(set(os.listdir(work)) - given)
        if out.returncode != code or out.stderr != stderr.encode() or new != made:
            failures.append(f"{what}: exit {out.returncode} (not {code}), said {out.stderr!r} (not {stderr!r}), "
                            f"made {new} (not {made})")
    fresh()
    shown = subprocess.run(["wine", stumpline, "json", "named.json"], capture_output=True, cwd=work).stdout
    subprocess.run(["wine", stumpline, "json", "named.json", "-o", "named-loaded.json"], cwd=work)
    with open(os.path.join(work, "named-loaded.json"), "rb") as f:
        written = f.read()
    if '"İmad Waşim"'.encode() not in shown or shown != written:
        failures.append("json to a pipe: not the bytes it writes to a file, with the name's UTF-8")


def into_folders():
    """A batch's folders named in letters outside the code page: the -o folder made under its name,
    each output named after its match in it, and a folder of matches read as one."""
    fresh()
    out = subprocess.run(["wine", stumpline, "xlsx", "t20.json", "Łódź.json", "-o", "Wyniki-Łódź/"],
                         capture_output=True, cwd=work)
    made = sorted(os.listdir(os.path.join(work, "Wyniki-Łódź"))) if os.path.isdir(os.path.join(work, "Wyniki-Łódź")) else None
    if out.returncode != 0 or made != ["t20.xlsx", "Łódź.xlsx"]:
        failures.append(f"-o Wyniki-Łódź/: exit {out.returncode}, said {out.stderr!r}, made {made} in it")
    os.makedirs(os.path.join(work, "Mecze-Gdańsk"))
    shutil.copy(sample, os.path.join(work, "Mecze-Gdańsk", "Kraków.json"))
    out = subprocess.run(["wine", stumpline, "json", "Mecze-Gdańsk", "-o", "z-Gdańska/"], capture_output=True, cwd=work)
    made = sorted(os.listdir(os.path.join(work, "z-Gdańska"))) if os.path.isdir(os.path.join(work, "z-Gdańska")) else None
    if out.returncode != 0 or made != ["Kraków.json"]:
        failures.append(f"the folder Mecze-Gdańsk: exit {out.returncode}, said {out.stderr!r}, made {made}")


def on_a_console(args):
    """What a terminal shows of the tool's console: wine's cursor codes taken out, its moves to
    the right turned back into the spaces they stand for."""
    master, slave = pty.openpty()
    # A console wide enough for every line shown, so that none is broken at its width.
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 1000, 0, 0))
    run = subprocess.Popen(["wine", stumpline, *args], stdin=slave, stdout=slave, stderr=slave, cwd=work)
    os.close(slave)
    seen = b""
    deadline = time.monotonic() + 300
    while time.monotonic() < deadline:
        if not select.select([master], [], [], 1)[0]:
            if run.poll() is not None:
                break
            continue
        try:
            chunk = os.read(master, 65536)
        except OSError:
            break
        if not chunk:
            break
        seen += chunk
    os.close(master)
    run.wait(timeout=60)
    text = seen.decode("utf-8", errors="backslashreplace").replace("\r", "")
    text = re.sub(r"\x1b\[(\d*)C", lambda m: " " * int(m.group(1) or 1), text)
    return re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", text)


def on_consoles():
    fresh()
    for what, args, line in [
        ("a missing match's name", ["json", MISSING], "stumpline: %s: No such file." % MISSING),
        ("a usage error's word", ["json", "--Łódź", "t20.json"], 'stumpline: json has no option "--Łódź"'),
        ("a text output's player", ["json", "named.json"], '  "İmad Waşim",'),
        # Each step rewrites the one line in place: what is left of them, run together.
        ("a batch's progress", ["xlsx", "-j", "1", "t20.json", "Łódź.json"],
         "[1/2] t20.json[2/2] Łódź.json2 matches: 2 written, 0 failed"),
    ]:
        shown = on_a_console(args)
        if line not in shown.split("\n"):
            failures.append(f"{what} on a console: {line!r} not among the lines shown, {shown[:300]!r}")
    piped = subprocess.run(["wine", stumpline, "help", "json"], capture_output=True, cwd=work).stdout
    shown = on_a_console(["help", "json"])
    if piped.decode().replace("\r", "") != shown:
        failures.append(f"json's help on a console is not its help through a pipe: {shown[:300]!r}")


through_pipes()
into_folders()
on_consoles()
for failure in failures:
    print(failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)

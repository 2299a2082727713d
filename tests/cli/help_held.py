#!/usr/bin/python3
"""The help, the manual page and the bash completion held to the program: every option of each
command's --help has its entry in the man page, with the same default; an entry the page gives
to some commands only, "(pdf, png)", is offered by exactly those commands' help; the one-output
commands offer no "-o -" they refuse, and the Windows tool no PDF; the completion offers zip
archives beside the match files.

usage: help_held.py STUMPLINE MAN_PAGE COMPLETION WORK_FOLDER
(The Windows tool, STUMPLINE.exe, runs under wine; its completion is left out: it is bash's.)
"""
import os
import re
import shutil
import subprocess
import sys

stumpline, man_page, completion, work = [os.path.abspath(a) for a in sys.argv[1:5]]
windows = stumpline.endswith(".exe")
runner = ["wine"] if windows else []
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
failures = []


def help_of(*words):
    result = subprocess.run(runner + [stumpline, *words, "--help"], capture_output=True, cwd=work)
    if result.returncode != 0:
        failures.append("%s --help: exit %d" % (" ".join(words), result.returncode))
    return result.stdout.decode("utf-8").replace("\r\n", "\n")


def commands():
    text = help_of()
    listed = text.split("Subcommands:\n", 1)[1].split("\n\n", 1)[0]
    return [line.split()[0] for line in listed.splitlines() if line.startswith("  ") and line.split()[0] != "help"]


def options(text):
    """{long option: its default, or None}, from the lines of a command's Options."""
    found = {}
    block = text.split("Options:\n", 1)[1].split("\n\n", 1)[0]
    entries = re.split(r"\n(?=  -)", block)
    for entry in entries:
        names = re.findall(r"--[a-z][a-z-]*", entry.split("  ", 2)[1] if entry.startswith("  ") else entry)
        default = re.search(r"\(default:? ([^;,)]+)", entry)
        for name in names[:1]:
            found[name] = default.group(1).strip() if default else None
    return found


def man_entries():
    """{long option: (the commands the entry is for, or None for all; its text)} from OPTIONS."""
    source = open(man_page, encoding="utf-8").read()
    section = source.split(".SH OPTIONS\n", 1)[1].split("\n.SH ", 1)[0]
    entries = {}
    for entry in section.split(".TP\n")[1:]:
        tag, _, body = entry.partition("\n")
        text = re.sub(r"\\f[BIRP]|\\", "", body.replace("\\-", "-")).replace("\n.B ", " ").replace("\n", " ")
        scope = re.match(r"\(([a-z, ]+)\) ", text)
        for name in re.findall(r"--[a-z][a-z-]*", tag.replace("\\-", "-")):
            entries[name] = (scope.group(1).split(", ") if scope else None, text)
    return entries


names = commands()
drawn = [name for name in ("pdf", "png") if name in names]
if drawn != ([] if windows else ["pdf", "png"]) or not {"json", "xls", "xlsx", "csv", "season"} <= set(names):
    failures.append("the commands are %s" % names)
entries = man_entries()
offered = {name: options(help_of(name)) for name in names}
defaults = {}
for command, given in offered.items():
    for option, default in given.items():
        if option not in entries:
            failures.append("%s %s: not in the man page" % (command, option))
            continue
        scope, text = entries[option]
        if scope is not None and command not in scope:
            failures.append("%s %s: the man page gives it to %s only" % (command, option, scope))
        if default is not None:
            defaults.setdefault(option, {})[command] = default
for option, by_command in defaults.items():
    text = entries[option][1]
    usual = max(set(by_command.values()), key=list(by_command.values()).count)
    for command, default in by_command.items():
        said = (default if default == usual else "%s: %s" % (command, default))
        if said not in text and "%s by default" % default not in text:
            failures.append("%s %s: the default %r is not the man page's (%r)" % (command, option, default, text))
for option, (scope, _) in entries.items():
    for command in scope or []:
        if command in offered and option not in offered[command]:
            failures.append("the man page gives %s to %s, whose help lacks it" % (option, command))

for command in ("csv", "season"):
    out = help_of(command)
    if command == "season" and ("- for" in out or "stdout" in out):
        failures.append("season --help offers standard output, which it refuses")
    if "names the folder the outputs go to" in out:
        failures.append("%s --help tells of a folder of outputs it does not make" % command)
if windows and ".pdf" in help_of("season").lower():
    failures.append("the Windows tool's season --help offers a PDF")

if not windows:
    files = os.path.join(work, "files")
    os.makedirs(os.path.join(files, "matches"))
    for name in ("t20s_json.zip", "final.json", "old.pdb", "notes.txt", "balls.csv"):
        open(os.path.join(files, name), "w").close()
    tool = os.path.join(work, "bin")
    os.makedirs(tool)
    os.symlink(stumpline, os.path.join(tool, "stumpline"))
    script = ('source /usr/share/bash-completion/bash_completion; source "$1"; COMP_WORDS=(stumpline pdf "");'
              ' COMP_CWORD=2; _stumpline; printf "%s\\n" "${COMPREPLY[@]}" | sort')
    said = subprocess.run(["bash", "-c", script, "complete", completion], capture_output=True, cwd=files,
                          env=dict(os.environ, PATH=tool + ":" + os.environ["PATH"])).stdout.decode().split()
    if said != ["final.json", "matches", "old.pdb", "t20s_json.zip"]:
        failures.append("pdf completes to %s" % said)

print("%d commands, %d options held to the man page" % (len(offered), sum(len(o) for o in offered.values())))
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

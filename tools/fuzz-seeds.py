#!/usr/bin/python3
"""Small real pieces of the Cricsheet matches for the fuzz targets that read ball-by-ball data: each
match's details with the first few overs of its first innings, and for every kind of dismissal,
extra and innings the real matches hold, the details with just the over (and innings) that has it.
Written compactly, one file a piece, into OUT_FOLDER; prints the size of the largest.

usage: fuzz-seeds.py MATCHES_FOLDER... OUT_FOLDER
"""
import glob
import json
import os
import sys

*folders, out = sys.argv[1:]
os.makedirs(out, exist_ok=True)
INNINGS_KINDS = ["declared", "forfeited", "super_over", "target", "penalty_runs", "absent_hurt"]
seen = set()
largest = 0


def write(name, match, innings):
    global largest
    piece = {"meta": match["meta"], "info": dict(match["info"]), "innings": innings}
    piece["info"].pop("registry", None)  # who is who on Cricsheet's register: the reader needs none of it
    data = json.dumps(piece, separators=(",", ":"), ensure_ascii=False).encode()
    largest = max(largest, len(data))
    with open(os.path.join(out, name + ".json"), "wb") as f:
        f.write(data)


def with_overs(innings, overs):
    return dict({k: v for k, v in innings.items() if k != "overs"}, overs=overs)


for path in sorted(p for folder in folders for p in glob.glob(os.path.join(folder, "*.json"))):
    name = os.path.basename(path)[:-5]
    with open(path, encoding="utf-8") as f:
        match = json.load(f)
    if match["innings"]:
        write(name + "-opening", match, [with_overs(match["innings"][0], match["innings"][0].get("overs", [])[:3])])
    for innings in match["innings"]:
        for kind in INNINGS_KINDS:
            if kind in innings and ("innings", kind) not in seen:
                seen.add(("innings", kind))
                write("%s-innings-%s" % (name, kind.replace("_", "-")), match,
                      [with_overs(innings, innings.get("overs", [])[:1])])
        for over in innings.get("overs", []):
            for delivery in over["deliveries"]:
                kinds = [("wicket", w["kind"]) for w in delivery.get("wickets", [])]
                kinds += [("extra", e) for e in delivery.get("extras", {})]
                kinds += [("replacement", r) for r in delivery.get("replacements", {})]
                for kind in kinds:
                    if kind not in seen:
                        seen.add(kind)
                        write("%s-%s-%s" % (name, kind[0], kind[1].replace(" ", "-")), match,
                              [with_overs(innings, [over])])
print(largest)

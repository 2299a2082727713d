#!/usr/bin/python3
"""Composing a page costs a small part of opening its match: over repeated runs of compose_bench,
the fastest page of the four-innings match on the recording device takes at most LIMIT of the
fastest open of the same match from its ball-by-ball file. Both are CPU times taken in one run,
so a busy machine slows both alike; the fastest of several runs leaves its noise out.

usage: compose_cost_check.py COMPOSE_BENCH
"""
import json
import subprocess
import sys

LIMIT = 0.15
bench = sys.argv[1]
done = subprocess.run([bench, "--benchmark_filter=FourInningsJson", "--benchmark_repetitions=7",
                       "--benchmark_format=json"], capture_output=True, text=True)
if done.returncode != 0:
    sys.exit("compose_bench failed: " + done.stderr[-500:])
runs = [b for b in json.loads(done.stdout)["benchmarks"] if b["run_type"] == "iteration"]
if any(b.get("error_occurred") for b in runs):
    sys.exit("compose_bench: " + "; ".join(b.get("error_message", "") for b in runs if b.get("error_occurred")))
seconds = {"us": 1e-6, "ms": 1e-3, "ns": 1e-9}
opens = [b["cpu_time"] * seconds[b["time_unit"]] for b in runs if b["name"].startswith("Open/")]
pages = [b["per_page"] for b in runs if b["name"].startswith("Recording/")]
if not opens or not pages:
    sys.exit("compose_bench gave no open or no page")
ratio = min(pages) / min(opens)
print("a page composes in %.3f ms, the match opens in %.3f ms: %.3f of the open (at most %.2f)" % (
    min(pages) * 1e3, min(opens) * 1e3, ratio, LIMIT))
sys.exit(0 if ratio <= LIMIT else 1)

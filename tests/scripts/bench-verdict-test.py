#!/usr/bin/env python3
"""The verdict of `make bench` (scripts/bench-verdict.py) on results made here: each kind of goal met and
missed, a ratio against its yardstick, a yardstick that did not run, a benchmark that failed, and one
with no goal. Usage: bench-verdict-test.py [source-dir]"""
import json
import os
import subprocess
import sys
import tempfile

source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
script = os.path.join(source, "scripts", "bench-verdict.py")


def run(path):
    """The verdict's exit status and what it printed."""
    done = subprocess.run([sys.executable, script, path], capture_output=True, text=True)
    return done.returncode, done.stdout


def entry(name, label="", **figures):
    e = {"name": name, "run_type": "iteration", "cpu_time": 1.0, "time_unit": "ns", "label": label}
    e.update(figures)
    return e


# (case, the program's benchmarks, the row the table must hold, met)
CASES = [
    ("bytes met", [entry("Read", "goal bytes_per_second >= 100000000", bytes_per_second=2.5e8)],
     "Read  >= 100 MB/s  250 MB/s  met", True),
    ("items missed", [entry("Classify", "goal items_per_second >= 500000", items_per_second=4e5)],
     "Classify  >= 500,000 /s  400,000 /s  MISSED", False),
    ("time met in another unit", [entry("Path", "goal ns <= 2000000", cpu_time=1500.0, time_unit="us")],
     "Path  <= 2 ms  1.5 ms  met", True),
    ("time missed", [entry("Hit", "goal ns <= 100", cpu_time=120.0)], "Hit  <= 100 ns  120 ns  MISSED", False),
    ("ratio met", [entry("Write", "goal bytes_per_second >= 1.3 x Yard", bytes_per_second=4e8),
                   entry("Yard", bytes_per_second=2e8)],
     "Write  >= 1.3 x Yard  2.00 x (400 MB/s vs 200 MB/s)  met", True),
    ("ratio missed", [entry("Write", "goal bytes_per_second >= 1.3 x Yard", bytes_per_second=2.4e8),
                      entry("Yard", bytes_per_second=2e8)],
     "Write  >= 1.3 x Yard  1.20 x (240 MB/s vs 200 MB/s)  MISSED", False),
    ("no yardstick", [entry("Write", "goal bytes_per_second >= 1.3 x Yard", bytes_per_second=4e8)],
     "Write  >= 1.3 x Yard  no yardstick  MISSED", False),
    ("failed run", [entry("Read", "goal bytes_per_second >= 1e8", bytes_per_second=1e9, error_occurred=True)],
     "Read  >= 100 MB/s  none  MISSED", False),
]

failures = 0
with tempfile.TemporaryDirectory() as scratch:
    for name, benchmarks, row, met in CASES:
        path = os.path.join(scratch, "bench_Case.json")
        with open(path, "w") as f:
            json.dump({"benchmarks": benchmarks + [entry("NoGoal", items_per_second=1.0)]}, f)
        status, out = run(path)
        table = [" ".join(line.split()) for line in out.splitlines()]
        want = "Case " + " ".join(row.split())
        # The yardstick and NoGoal have no goal of their own.
        summary = f"{int(met)} of 1 goals met; {len(benchmarks)} benchmarks have no goal of their own"
        good = want in table and status == (0 if met else 1) and summary in table
        if not good:
            failures += 1
            print(f"FAILED {name}: wanted the row '{want}' and status {0 if met else 1}, got {status}:")
            print(out)
    path = os.path.join(scratch, "bench_Broken.json")
    with open(path, "w") as f:
        f.write("{not json")
    status, out = run(path)
    if status != 1 or "cannot read the results" not in out:
        failures += 1
        print("FAILED unreadable results:\n" + out)

print(f"{len(CASES) + 1 - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)

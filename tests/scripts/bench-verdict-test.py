#!/usr/bin/env python3
"""The verdict of `make bench` (scripts/bench-verdict.py) on results made here: each kind of goal met and
missed, ratios against a yardstick (of a throughput and of a time), a yardstick that did not run, a
benchmark that failed, several goals in one label, the median of repetitions (never the mean, never the
last), a repetition that failed, results that hold only the aggregates, and one with no goal.
Usage: bench-verdict-test.py [source-dir]"""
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
    e = {"name": name, "run_name": name, "run_type": "iteration", "cpu_time": 1.0, "time_unit": "ns", "label": label}
    e.update(figures)
    return e


def repeated(name, label, times, **figures):
    """One benchmark's repetitions, one CPU time (ns) each, and the aggregates the library adds."""
    runs = [dict(entry(name, label, cpu_time=t, **figures), name=name, repetition_index=i) for i, t in enumerate(times)]
    mean = dict(entry(name, label, cpu_time=sum(times) / len(times)), name=name + "_mean", run_type="aggregate",
                aggregate_name="mean")
    return runs + [mean]


def aggregate(name, label, kind, cpu_time):
    return dict(entry(name, label, cpu_time=cpu_time), name=f"{name}_{kind}", run_type="aggregate", aggregate_name=kind)


# (case, the program's benchmarks, the rows the table must hold, goals met, goals in all, benchmarks without a
# goal of their own besides NoGoal)
CASES = [
    ("bytes met", [entry("Read", "goal bytes_per_second >= 100000000", bytes_per_second=2.5e8)],
     ["Read  >= 100 MB/s  250 MB/s  met"], 1, 1, 0),
    ("items missed", [entry("Classify", "goal items_per_second >= 500000", items_per_second=4e5)],
     ["Classify  >= 500,000 /s  400,000 /s  MISSED"], 0, 1, 0),
    ("time met in another unit", [entry("Path", "goal ns <= 2000000", cpu_time=1500.0, time_unit="us")],
     ["Path  <= 2 ms  1.5 ms  met"], 1, 1, 0),
    ("time missed", [entry("Hit", "goal ns <= 100", cpu_time=120.0)], ["Hit  <= 100 ns  120 ns  MISSED"], 0, 1, 0),
    ("ratio met", [entry("Write", "goal bytes_per_second >= 1.3 x Yard", bytes_per_second=4e8),
                   entry("Yard", bytes_per_second=2e8)],
     ["Write  >= 1.3 x Yard  2.00 x (400 MB/s vs 200 MB/s)  met"], 1, 1, 1),
    ("ratio missed", [entry("Write", "goal bytes_per_second >= 1.3 x Yard", bytes_per_second=2.4e8),
                      entry("Yard", bytes_per_second=2e8)],
     ["Write  >= 1.3 x Yard  1.20 x (240 MB/s vs 200 MB/s)  MISSED"], 0, 1, 1),
    ("time ratio met", [entry("Frame/1000", "goal ns <= 3.5 x Frame/300", cpu_time=900.0, time_unit="us"),
                        entry("Frame/300", cpu_time=300.0, time_unit="us")],
     ["Frame/1000  <= 3.5 x Frame/300  3.00 x (900 us vs 300 us)  met"], 1, 1, 1),
    ("time ratio missed", [entry("Idle", "goal ns <= 0.2 x Busy", cpu_time=300.0),
                           entry("Busy", cpu_time=1000.0)],
     ["Idle  <= 0.2 x Busy  0.30 x (300 ns vs 1 us)  MISSED"], 0, 1, 1),
    ("no yardstick", [entry("Write", "goal bytes_per_second >= 1.3 x Yard", bytes_per_second=4e8)],
     ["Write  >= 1.3 x Yard  no yardstick  MISSED"], 0, 1, 0),
    ("failed run", [entry("Read", "goal bytes_per_second >= 1e8", bytes_per_second=1e9, error_occurred=True)],
     ["Read  >= 100 MB/s  none  MISSED"], 0, 1, 0),
    # Each goal of a label is a row of its own; one missed fails the whole.
    ("two goals, one missed", [entry("Boot", "goal ns <= 400; goal ns <= 2 x Empty", cpu_time=300.0),
                               entry("Empty", cpu_time=100.0)],
     ["Boot  <= 400 ns  300 ns  met", "Boot  <= 2 x Empty  3.00 x (300 ns vs 100 ns)  MISSED"], 1, 2, 1),
    # The median of five: one slow repetition (a neighbour's load) neither fails it nor is averaged in.
    ("median of repetitions met", repeated("Frame", "goal ns <= 130", [100.0, 900.0, 120.0, 110.0, 125.0]),
     ["Frame  <= 130 ns  120 ns (median of 5)  met"], 1, 1, 0),
    ("median of repetitions missed", repeated("Frame", "goal ns <= 130", [140.0, 100.0, 150.0]),
     ["Frame  <= 130 ns  140 ns (median of 3)  MISSED"], 0, 1, 0),
    # A ratio takes the median of each side.
    ("ratio of medians", repeated("Big", "goal ns <= 3.5 x Small", [300.0, 330.0, 3000.0]) +
     repeated("Small", "", [100.0, 10.0, 90.0]),
     ["Big  <= 3.5 x Small  3.67 x (330 ns vs 90 ns) (median of 3)  MISSED"], 0, 1, 1),
    ("a failed repetition", repeated("Frame", "goal ns <= 130", [100.0, 100.0]) +
     [dict(entry("Frame", "goal ns <= 130", cpu_time=100.0), error_occurred=True)],
     ["Frame  <= 130 ns  none  MISSED"], 0, 1, 0),
    ("aggregates only", [aggregate("Frame", "goal ns <= 130", "mean", 200.0),
                         aggregate("Frame", "goal ns <= 130", "median", 120.0),
                         aggregate("Frame", "goal ns <= 130", "stddev", 5.0)],
     ["Frame  <= 130 ns  120 ns  met"], 1, 1, 0),
]

failures = 0
with tempfile.TemporaryDirectory() as scratch:
    for name, benchmarks, rows, met, goals, others in CASES:
        path = os.path.join(scratch, "bench_Case.json")
        with open(path, "w") as f:
            json.dump({"benchmarks": benchmarks + [entry("NoGoal", items_per_second=1.0)]}, f)
        status, out = run(path)
        table = [" ".join(line.split()) for line in out.splitlines()]
        wanted = ["Case " + " ".join(row.split()) for row in rows]
        summary = f"{met} of {goals} goals met; {others + 1} benchmarks have no goal of their own"
        expected_status = 0 if met == goals else 1
        good = all(w in table for w in wanted) and status == expected_status and summary in table
        if not good:
            failures += 1
            print(f"FAILED {name}: wanted the rows {wanted}, '{summary}' and status {expected_status}, got {status}:")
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

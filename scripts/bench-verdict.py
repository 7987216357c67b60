#!/usr/bin/env python3
"""The verdict of `make bench`: each benchmark's goals, the figure measured and whether it was met.

Reads the JSON results of the benchmark executables (--benchmark_out, one file each) and takes the goals
from the benchmarks' labels (bench/Goal.h), one or several joined by "; ": "goal bytes_per_second >= N",
"goal items_per_second >= N", "goal ns <= N", or "goal <figure> <sense> R x NAME", a ratio against the
yardstick NAME of the same file's run. A benchmark run with --benchmark_repetitions is judged on
the median of its repetitions (its yardstick too); when the results hold only the aggregates, on their
median. A repetition that failed fails the goal. Usage: bench-verdict.py RESULT.json...  Exits 1 when a
goal was missed or a result cannot be read.
"""
import json
import os
import re
import statistics
import sys

GOAL = re.compile(r"^goal (\w+) (>=|<=) ([0-9.eE+-]+)(?: x (\S+))?$")
NS_PER_UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def figure(entry, name):
    if name == "ns":
        return entry["cpu_time"] * NS_PER_UNIT[entry.get("time_unit", "ns")]
    return entry.get(name)


def shown(name, value):
    if value is None:
        return "none"
    if name == "bytes_per_second":
        return f"{value / 1e6:,.0f} MB/s"
    if name == "items_per_second":
        return f"{value:,.0f} /s"
    if name == "ns":
        for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
            if value >= scale:
                return f"{value / scale:.3g} {unit}"
        return f"{value:.3g} ns"
    return f"{value:.3g}"


class Run:
    """One benchmark's repetitions (or its median aggregate): its label and the median of a figure."""

    def __init__(self, name):
        self.name, self.entries, self.median_entry = name, [], None

    @property
    def label(self):
        source = self.entries or [self.median_entry]
        return next((e.get("label", "") for e in source if e and e.get("label")), "")

    @property
    def count(self):
        return len(self.entries) or 1

    def median(self, name):
        entries = self.entries or [self.median_entry]
        if any(e.get("error_occurred") for e in entries):
            return None
        values = [figure(e, name) for e in entries]
        if any(v is None for v in values):
            return None
        return statistics.median(values)


def runs_of(entries):
    runs = {}
    for e in entries:
        name = e.get("run_name", e["name"])
        run = runs.setdefault(name, Run(name))
        if e.get("run_type", "iteration") == "iteration":
            run.entries.append(e)
        elif e.get("aggregate_name") == "median":
            run.median_entry = e
    # A run with neither (only a mean or a spread) has nothing to judge.
    return {name: run for name, run in runs.items() if run.entries or run.median_entry}


def main(paths):
    rows, misses, ungoaled = [], 0, 0
    for path in paths:
        program = os.path.basename(path).removesuffix(".json").removeprefix("bench_")
        try:
            with open(path) as f:
                runs = runs_of(json.load(f).get("benchmarks", []))
        except (OSError, ValueError, KeyError) as error:
            rows.append((program, "", "cannot read the results: " + str(error), "", "MISSED"))
            misses += 1
            continue
        for run in runs.values():
            goals = [GOAL.match(text.strip()) for text in run.label.split(";")] if run.label else []
            goals = [g for g in goals if g]
            if not goals:
                ungoaled += 1
                continue
            for match in goals:
                name, sense, number, yardstick = match.group(1), match.group(2), float(match.group(3)), match.group(4)
                value = run.median(name)
                of = f" (median of {run.count})" if run.count > 1 else ""
                if yardstick:
                    base = runs.get(yardstick)
                    base_value = base.median(name) if base else None
                    goal_text = f"{sense} {number:g} x {yardstick}"
                    if value is None or not base_value:
                        measured, met = "no yardstick" if value is not None else "none", False
                    else:
                        ratio = value / base_value
                        measured = f"{ratio:.2f} x ({shown(name, value)} vs {shown(name, base_value)}){of}"
                        met = ratio >= number if sense == ">=" else ratio <= number
                else:
                    goal_text = f"{sense} {shown(name, number)}"
                    measured = shown(name, value) + (of if value is not None else "")
                    met = value is not None and (value >= number if sense == ">=" else value <= number)
                misses += not met
                rows.append((program, run.name, goal_text, measured, "met" if met else "MISSED"))

    header = ("program", "benchmark", "goal", "figure", "verdict")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    line = lambda r: "  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip()
    print()
    print("== Goals (one core; medians of the repetitions; ratios against a yardstick of the same run)")
    print(line(header))
    print(line(tuple("-" * w for w in widths)))
    for row in rows:
        print(line(row))
    print(f"{len(rows) - misses} of {len(rows)} goals met; {ungoaled} benchmarks have no goal of their own")
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

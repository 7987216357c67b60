#!/usr/bin/env python3
"""The verdict of `make bench`: each benchmark's goal, the figure measured and whether it was met.

Reads the JSON results of the benchmark executables (--benchmark_out, one file each) and takes the goals
from the benchmarks' labels (bench/Goal.h): "goal bytes_per_second >= N", "goal items_per_second >= N",
"goal ns <= N", or "goal bytes_per_second >= R x NAME", a ratio against the yardstick NAME of the same
executable and run. Usage: bench-verdict.py RESULT.json...  Exits 1 when a goal was missed or a result
cannot be read.
"""
import json
import os
import re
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


def main(paths):
    rows, misses, ungoaled = [], 0, 0
    for path in paths:
        program = os.path.basename(path).removesuffix(".json").removeprefix("bench_")
        try:
            with open(path) as f:
                entries = [e for e in json.load(f).get("benchmarks", []) if e.get("run_type", "iteration") == "iteration"]
        except (OSError, ValueError) as error:
            rows.append((program, "", "cannot read the results: " + str(error), "", "MISSED"))
            misses += 1
            continue
        by_name = {e["name"]: e for e in entries}
        for entry in entries:
            match = GOAL.match(entry.get("label", ""))
            if not match:
                ungoaled += 1
                continue
            name, sense, number, yardstick = match.group(1), match.group(2), float(match.group(3)), match.group(4)
            value = figure(entry, name)
            if entry.get("error_occurred"):
                value = None
            if yardstick:
                base = by_name.get(yardstick)
                base_value = figure(base, name) if base else None
                goal_text = f"{sense} {number:g} x {yardstick}"
                if value is None or not base_value:
                    measured, met = "no yardstick" if value is not None else "none", False
                else:
                    ratio = value / base_value
                    measured = f"{ratio:.2f} x ({shown(name, value)} vs {shown(name, base_value)})"
                    met = ratio >= number if sense == ">=" else ratio <= number
            else:
                goal_text = f"{sense} {shown(name, number)}"
                measured = shown(name, value)
                met = value is not None and (value >= number if sense == ">=" else value <= number)
            misses += not met
            rows.append((program, entry["name"], goal_text, measured, "met" if met else "MISSED"))

    header = ("program", "benchmark", "goal", "figure", "verdict")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    line = lambda r: "  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip()
    print()
    print("== Goals (one core; ratios against a yardstick of the same run)")
    print(line(header))
    print(line(tuple("-" * w for w in widths)))
    for row in rows:
        print(line(row))
    print(f"{len(rows) - misses} of {len(rows)} goals met; {ungoaled} benchmarks have no goal of their own")
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

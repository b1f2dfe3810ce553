#!/usr/bin/env python3
"""Median, 99th percentile and maximum time per formula of each operation in Google Benchmark JSON output
(one case per formula, named operation/index; a case's time is its counter "median" when present). With a second file: the same for it and the ratio first/second.

    spread.py BEFORE.json [AFTER.json]"""
import json
import statistics
import sys

UNIT = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def load(path):
    times = {}
    for run in json.load(open(path))["benchmarks"]:
        if run.get("run_type", "iteration") != "iteration":
            continue
        op = run["name"].split("/")[0]
        # The median run of the case when the bench records it, else the mean.
        us = run["median"] * 1e6 if "median" in run else run["real_time"] * UNIT[run["time_unit"]]
        times.setdefault(op, []).append(us)
    return times


def figures(values):
    ordered = sorted(values)
    p99 = ordered[min(len(ordered) - 1, int(round(0.99 * (len(ordered) - 1))))]
    return statistics.median(ordered), p99, ordered[-1], sum(ordered)


def main():
    first = load(sys.argv[1])
    second = load(sys.argv[2]) if len(sys.argv) > 2 else None
    for op, values in first.items():
        m, p, x, total = figures(values)
        line = f"{op:13s} median {m:8.2f} us  p99 {p:8.2f} us  max {x:8.2f} us  ({len(values)} formulas)"
        if second and op in second:
            m2, p2, x2, total2 = figures(second[op])
            line += (f"  ->  median {m2:8.2f}  p99 {p2:8.2f}  max {x2:8.2f}"
                     f"   median x{m / m2:.2f}  p99 x{p / p2:.2f}  total x{total / total2:.2f}")
        print(line)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Median, 99th percentile and maximum time per expression of each operation, from a bench's
--benchmark_format=json output (CPU time; the fastest repetition when the run repeated each case)."""
import json
import statistics
import sys

runs = json.load(open(sys.argv[1]) if len(sys.argv) > 1 else sys.stdin)["benchmarks"]
times = {}
# With --benchmark_repetitions, only the "min" aggregate of each case counts.
if any(run.get("aggregate_name") == "min" for run in runs):
    runs = [run for run in runs if run.get("aggregate_name") == "min"]
for run in runs:
    op = run["name"].split("/")[0]
    times.setdefault(op, []).append(run["cpu_time"] * {"ns": 1e-3, "us": 1.0, "ms": 1e3}[run["time_unit"]])
for op, values in times.items():
    values.sort()
    p99 = values[min(len(values) - 1, int(0.99 * len(values)))]
    print(f"{op:14s} median {statistics.median(values):9.2f} us  p99 {p99:10.2f} us  max {values[-1]:10.2f} us"
          f"  over {len(values)} expressions")

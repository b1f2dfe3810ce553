#!/usr/bin/env python3
"""Median time per expression of each operation, from simplify_bench --benchmark_format=json output."""
import json
import statistics
import sys

runs = json.load(open(sys.argv[1]) if len(sys.argv) > 1 else sys.stdin)["benchmarks"]
times = {}
for run in runs:
    op = run["name"].split("/")[0]
    times.setdefault(op, []).append(run["real_time"] * {"ns": 1e-3, "us": 1.0, "ms": 1e3}[run["time_unit"]])
for op, values in times.items():
    print(f"{op:12s} median {statistics.median(values):9.2f} us over {len(values)} expressions")

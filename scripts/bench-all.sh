#!/usr/bin/env bash
# Runs every benchmark in bench/ (Release build) and prints one table: each figure a
# benchmark reports beside its goal (a counter "goal_<figure>", or a goal in its label)
# and beside the anchors that the same program measures in the same run. A benchmark
# program added to bench/ shows up here without any edit.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
cmake --build build/release >&2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for program in build/release/bench/bench_*; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  echo "running $name" >&2
  "$program" --benchmark_format=json --benchmark_out="$out/$name.json" --benchmark_out_format=json >/dev/null 2>"$out/$name.log" ||
    echo "$name failed: $(tail -n 3 "$out/$name.log")" >&2
done
python3 - "$out" <<'PY'
import json, pathlib, sys

def fmt(value):
    return f"{value:.4g}" if isinstance(value, float) else str(value)

rows = []
for path in sorted(pathlib.Path(sys.argv[1]).glob("*.json")):
    try:
        runs = json.loads(path.read_text())["benchmarks"]
    except (ValueError, KeyError):
        rows.append((path.stem, "(no result)", "", ""))
        continue
    for run in runs:
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
            continue
        name = run["name"]
        time = f'{fmt(run["real_time"])} {run["time_unit"]}'
        goals = {key[5:]: value for key, value in run.items() if key.startswith("goal_")}
        figures = [key for key in goals if key in run]
        label = run.get("label", "")
        if figures:
            for figure in figures:
                rows.append((name, f"{figure} = {fmt(run[figure])}", f"goal {fmt(goals[figure])}", time))
        else:
            rows.append((name, time, label, ""))
widths = [max(len(row[i]) for row in rows + [("benchmark", "figure", "goal", "time")]) for i in range(4)]
for row in [("benchmark", "figure", "goal", "time")] + rows:
    print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
PY

#!/usr/bin/env bash
# Runs every benchmark in bench/ (Release build) and prints one table: each figure a
# benchmark states a goal for (in its label, see bench/bench_goal.h) beside that goal, and
# beside the anchor that the same program measures in the same run, with whether it is
# met. A benchmark program added to bench/ shows up here without any edit.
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
import json, operator, pathlib, re, sys

# The goal parts of a label (bench/bench_goal.h): "goal FIGURE OP LIMIT" and
# "goal time <= RATIOx ANCHOR".
FIGURE_GOAL = re.compile(r"^goal (\S+) (<=|>=|<|>) ([-+0-9.eE]+)$")
ANCHOR_GOAL = re.compile(r"^goal time <= ([0-9.eE+-]+)x (\S+)$")
COMPARE = {"<": operator.lt, ">": operator.gt, "<=": operator.le, ">=": operator.ge}

def fmt(value):
    return f"{value:.4g}" if isinstance(value, float) else str(value)

def shown(run):
    return not (run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median")

def base_name(run):
    return run.get("run_name", run["name"])

header = ("benchmark", "figure", "goal", "anchor (same run) or note", "met")
rows = []
for path in sorted(pathlib.Path(sys.argv[1]).glob("*.json")):
    try:
        runs = [run for run in json.loads(path.read_text())["benchmarks"] if shown(run)]
    except (ValueError, KeyError):
        rows.append((path.stem, "(no result)", "", "", ""))
        continue
    # An anchor is named by its benchmark, with or without its arguments and settings.
    times = {}
    for run in runs:
        times.setdefault(base_name(run), run["real_time"])
        times.setdefault(base_name(run).split("/")[0], run["real_time"])
    for run in runs:
        name = run["name"]
        time = f'{fmt(run["real_time"])} {run["time_unit"]}'
        parts = [part.strip() for part in run.get("label", "").split(";") if part.strip()]
        goals = [part for part in parts if part.startswith("goal ")]
        notes = ", ".join(part for part in parts if not part.startswith("goal "))
        if not goals:
            rows.append((name, time, notes, "", ""))
        for goal in goals:
            if match := ANCHOR_GOAL.match(goal):
                ratio, anchor = float(match[1]), match[2]
                if anchor not in times:
                    rows.append((name, time, goal[5:], f"{anchor}: not run", "?"))
                    continue
                measured = run["real_time"] / times[anchor]
                rows.append((name, f"time = {time} = {measured:.2f}x", f"<= {fmt(ratio)}x",
                             f"{anchor} {fmt(times[anchor])} {run['time_unit']}", "yes" if measured <= ratio else "NO"))
            elif match := FIGURE_GOAL.match(goal):
                figure, op, limit = match[1], match[2], float(match[3])
                value = run["real_time"] if figure == "time" else run.get(figure)
                if value is None:
                    rows.append((name, f"{figure}: not reported", goal[5:], "", "?"))
                    continue
                unit = f' {run["time_unit"]}' if figure == "time" else ""
                rows.append((name, f"{figure} = {fmt(value)}{unit}", f"{op} {fmt(limit)}{unit}", notes,
                             "yes" if COMPARE[op](value, limit) else "NO"))
            else:
                rows.append((name, time, goal, "", "?"))
widths = [max(len(row[i]) for row in rows + [header]) for i in range(len(header))]
for row in [header] + rows:
    print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
PY

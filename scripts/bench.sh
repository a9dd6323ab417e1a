#!/usr/bin/env bash
# Builds the benchmarks in Release into build/bench (or $DARUVEL_BUILD_DIR), runs each with
# JSON output into its results/ and prints a summary table against the targets. The app's
# start runs on a virtual display with Mesa's software OpenGL.
# DARUVEL_BENCH_REPETITIONS (default 5) sets the repetitions; the table shows their medians.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${DARUVEL_BUILD_DIR:-$root/build/bench}
results=$build_dir/results
benchmarks=(decode ranking route fetch places storage load app)

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DDARUVEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" --target "${benchmarks[@]/%/_bench}" >&2

mkdir -p "$results"
for name in "${benchmarks[@]}"; do
  echo "Running ${name}_bench…" >&2
  display=()
  [[ $name == app ]] && display=(env LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24")
  "${display[@]}" "$build_dir/bench/${name}_bench" \
    --benchmark_repetitions="${DARUVEL_BENCH_REPETITIONS:-5}" \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/$name.json" --benchmark_out_format=json >/dev/null
done
python3 "$root/scripts/bench_summary.py" "$results"

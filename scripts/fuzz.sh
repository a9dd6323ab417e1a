#!/usr/bin/env bash
# Build one libFuzzer target and run it for SECONDS on a scratch copy of its seed corpus,
# e.g. scripts/fuzz.sh horaires 600. Targets: the names under fuzz/corpus/.
# Crashing inputs are kept in build/fuzz/artifacts/TARGET/; the committed corpus never grows.
set -euo pipefail
if [[ $# -ne 2 ]]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS   (TARGET: $(ls "$(dirname "$0")/../fuzz/corpus" | tr '\n' ' '))" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
target=$1
seconds=$2
seeds=$root/fuzz/corpus/$target
if [[ ! -d $seeds ]]; then
  echo "scripts/fuzz.sh: no target '$target' (no $seeds)" >&2
  exit 2
fi
build_dir=${DARUVEL_FUZZ_BUILD_DIR:-$root/build/fuzz}
artifacts=$build_dir/artifacts/$target

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DDARUVEL_WERROR=ON \
  -DDARUVEL_FUZZ=ON -DDARUVEL_BUILD_APP=OFF -DDARUVEL_BUILD_TESTS=OFF \
  -DDARUVEL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" --target "${target}_fuzzer" >&2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/corpus" "$artifacts"
cp -L "$seeds"/* "$scratch/corpus/"
# The fuzzer's own temporary files (the settings target's folder) go to the scratch dir too.
TMPDIR=$scratch "$build_dir/fuzz/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$scratch/corpus"

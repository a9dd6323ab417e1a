#!/usr/bin/env bash
# Install what is missing, build everything and run every test. Extra arguments go to CMake.
#   scripts/test.sh --sanitize=address   the same under ASan and UBSan, in build/sanitize-address
#   scripts/test.sh --sanitize=thread    the same under TSan, in build/sanitize-thread
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

cmake_args=()
sanitize=
for argument in "$@"; do
  case $argument in
    --sanitize=*) sanitize=${argument#--sanitize=} ;;
    *) cmake_args+=("$argument") ;;
  esac
done

if [[ -n $sanitize ]]; then
  build_dir=${DARUVEL_BUILD_DIR:-$root/build/sanitize-$sanitize}
  # -O1 with line tables: readable sanitizer stacks, and a build a third quicker than -O2 -g.
  cmake_args=("-DDARUVEL_SANITIZE=$sanitize" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
              "${cmake_args[@]}")
  # Stop at the first report, with the whole stack; leaks count as failures.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:strict_string_checks=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
else
  build_dir=${DARUVEL_BUILD_DIR:-$root/build/main}
fi

DARUVEL_BUILD_DIR=$build_dir "$root/scripts/build.sh" "${cmake_args[@]}"
ctest --test-dir "$build_dir" --output-on-failure -j2

#!/usr/bin/env bash
# Builds the libFuzzer harnesses in build-fuzz/ (clang, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 60), one after the other. Every run first replays the regression
# inputs (those made by fuzz/make_inputs.cpp and any kept in fuzz/regressions/<harness>/), then fuzzes
# from the seeds and the corpus it grew before, kept in build-fuzz/corpus/<harness>/. An input that
# breaks a harness is saved as build-fuzz/artifacts/<harness>-crash-...; keep it as a regression input
# once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
harnesses=(lookup pagefiles addressbook head)

launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=/ CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQUORVIN_FUZZ=ON \
    "${launcher[@]}"
fi
cmake --build build-fuzz -j"$(nproc)" --target fuzz_all

inputs=build-fuzz/fuzz/inputs
mkdir -p build-fuzz/artifacts
# The file harnesses write a page and a book on every run: in memory, a save's sync costs nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for h in "${harnesses[@]}"; do
  exe=build-fuzz/fuzz/fuzz_$h
  replay=("$inputs/regressions/$h"/*)
  if [ -d "fuzz/regressions/$h" ]; then
    replay+=(fuzz/regressions/"$h"/*)
  fi
  echo "== $h: replaying ${#replay[@]} regression inputs"
  "$exe" -timeout=5 "${replay[@]}"
  echo "== $h: fuzzing for $seconds s"
  mkdir -p "build-fuzz/corpus/$h"
  "$exe" -max_total_time="$seconds" -timeout=10 -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$h-" -dict="fuzz/$h.dict" \
    "build-fuzz/corpus/$h" "$inputs/seeds/$h"
done
echo "== all harnesses ran clean"

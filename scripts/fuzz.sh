#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, AddressSanitizer, UBSan) and runs
# each on its seed corpus for FUZZ_SECONDS (default 20). Fails on any finding
# and keeps the input that caused it.
#
#   FUZZ_SECONDS=600 bash scripts/fuzz.sh       a long run
#   FUZZ_RUNS=10000000                          also stop a target after this many inputs
#   FUZZ_JOBS=3                                 targets run at once (default 1)
#   FUZZ_TIMEOUT=10                             seconds one input may take
#   bash scripts/fuzz.sh cipher picture         only the targets named
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
seconds=${FUZZ_SECONDS:-20}
runs=${FUZZ_RUNS:--1}
jobs=${FUZZ_JOBS:-1}
timeout=${FUZZ_TIMEOUT:-10}
build=build/fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_FUZZ=ON -DCORVANE_WERROR=ON \
  >/dev/null
cmake --build "$build" -j "$(nproc)"

if (($#)); then targets=("$@"); else mapfile -t targets < "$build/fuzz_targets.txt"; fi
symbolizer=$(command -v llvm-symbolizer || ls /usr/lib/llvm-*/bin/llvm-symbolizer 2>/dev/null | head -n 1 || true)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=$symbolizer
mkdir -p "$build/logs" "$build/findings" "$build/corpus"

# Runs one target; its log in $build/logs/NAME.log, a finding in
# $build/findings/NAME/. New inputs it finds go to $build/corpus/NAME (the
# committed seeds in fuzz/corpus/NAME stay as they are).
run_target() {
  local name=$1 seeds=fuzz/corpus/$1 work=$build/corpus/$1 found=$build/findings/$1/
  mkdir -p "$work" "$found"
  [ -d "$seeds" ] || seeds=
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -runs="$runs" -timeout="$timeout" \
    -rss_limit_mb=2048 -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$found" \
    "$work" $seeds > "$build/logs/$name.log" 2>&1
}

# One line per target: executions, their rate and the result.
report() {
  local name=$1 status=$2 log=$build/logs/$1.log
  local execs rate
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  if [ "$status" -eq 0 ]; then
    printf '%-20s ok      %12s executions %8s/s\n' "$name" "${execs:-?}" "${rate:-?}"
  else
    printf '%-20s FAILED  (exit %s, log %s)\n' "$name" "$status" "$log"
    tail -n 40 "$log"
    for f in "$build/findings/$name"/*; do
      [ -f "$f" ] || continue
      echo "reproducer kept: $f ($(stat -c %s "$f") bytes); replay with: $build/fuzz/fuzz_$name $f"
      head -c 512 "$f" | od -A d -t x1 | head -n 20
    done
  fi
}

failed=0
declare -A pids=()
for name in "${targets[@]}"; do
  [ -x "$build/fuzz/fuzz_$name" ] || { echo "no fuzz target named $name"; failed=1; continue; }
  while ((${#pids[@]} >= jobs)); do
    wait -n -p done_pid && status=0 || status=$?
    for n in "${!pids[@]}"; do
      if [ "${pids[$n]}" = "$done_pid" ]; then
        report "$n" "$status"; ((status == 0)) || failed=1
        unset "pids[$n]"
      fi
    done
  done
  run_target "$name" & pids[$name]=$!
done
for n in "${!pids[@]}"; do
  wait "${pids[$n]}" && status=0 || status=$?
  report "$n" "$status"; ((status == 0)) || failed=1
done
exit "$failed"

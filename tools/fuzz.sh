#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang with address and undefined-behaviour
# sanitizers) and runs each of them, or the ones named, for RUNS executions (default 2 000 000).
# Each target starts from its seed corpus fuzz/corpus/<name> with its dictionary fuzz/<name>.dict
# and keeps what it finds in build/fuzz/corpus/<name>; a crash leaves its input in
# build/fuzz/findings/. One summary line per target; the exit code is 0 when none crashed.
#   bash tools/fuzz.sh                      # every target
#   RUNS=100000 bash tools/fuzz.sh config   # one target, shorter
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${BLASTYARD_JOBS:-8}"

runs="${RUNS:-2000000}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(save_records preferences level_file config input_script font replay)
fi

mkdir -p build/fuzz/findings build/fuzz/logs
failed=0
for name in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$name"
  log="build/fuzz/logs/$name.txt"
  mkdir -p "$corpus"
  start=$(date +%s)
  status=0
  "build/fuzz/fuzz/fuzz_$name" -runs="$runs" -dict="fuzz/$name.dict" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -artifact_prefix="build/fuzz/findings/$name-" -print_final_stats=1 \
    "$corpus" "fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  seconds=$(($(date +%s) - start))
  executed=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  if [ "$status" -eq 0 ]; then
    echo "fuzz_$name: $executed runs in $seconds s, no crash"
  else
    echo "fuzz_$name: FAILED after $seconds s (exit $status), see $log and build/fuzz/findings/"
    failed=1
  fi
done
exit "$failed"

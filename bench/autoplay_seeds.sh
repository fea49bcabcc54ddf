#!/usr/bin/env bash
# The player bot plays every mission of the level list for each seed, headless and in parallel, on fresh data
# folders; prints the game seconds each mission took per seed (not part of CI):
#   bash bench/autoplay_seeds.sh              seeds 0 to 9
#   SEEDS="0 3 7" JOBS=4 bash bench/autoplay_seeds.sh
# BLASTYARD_BUILD=build/other uses another build folder. A seed whose run does not end by itself
# within the frame limit (LIMIT, 300 000 frames: 83 minutes of game time) is marked "stalled".
set -euo pipefail
cd "$(dirname "$0")/.."
limit=${LIMIT:-300000}
source tools/autoplay_runs.sh
play_seeds

printf '%-6s' seed
for m in $(seq 1 $missions); do printf '%12s' "mission $m"; done
printf '%12s  %s\n' total result
failed=0
for seed in $seeds; do
  printf '%-6s' "$seed"
  total=0
  count=0
  for m in $(seq 1 $missions); do
    seconds=$(grep -o "Autoplay : mission $m completed in [0-9.]* s" "$scratch/log-$seed" | grep -o '[0-9.]* s$' |
      tr -d ' s' || true)
    if [[ -n $seconds ]]; then
      printf '%12s' "$seconds"
      total=$(awk -v a="$total" -v b="$seconds" 'BEGIN { print a + b }')
      count=$((count + 1))
    else
      printf '%12s' -
    fi
  done
  code=$(cat "$scratch/code-$seed")
  if [[ $code == 0 && $count == "$missions" ]]; then
    result=ok
  else
    result="stalled (exit $code)"
    failed=1
  fi
  printf '%12s  %s\n' "$total" "$result"
done
exit "$failed"

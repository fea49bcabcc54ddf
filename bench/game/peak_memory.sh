#!/usr/bin/env bash
# Runs a command and keeps its mappings (/proc/PID/smaps) as they were at the highest resident
# memory it was seen to hold, sampled every 50 ms:
#   bash bench/game/peak_memory.sh OUT.smaps COMMAND [ARGS...]
# The command's own exit status is returned; the smaps file is left empty when it ended too soon.
set -uo pipefail
out=$1
shift
: >"$out"
"$@" &
pid=$!
highest=0
while kill -0 "$pid" 2>/dev/null; do
  resident=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
  if [[ -n $resident && $resident -gt $highest ]]; then
    cp "/proc/$pid/smaps" "$out.part" 2>/dev/null && mv "$out.part" "$out" && highest=$resident
  fi
  sleep 0.05
done
rm -f "$out.part"
wait "$pid"

#!/usr/bin/env bash
# Every whole-game figure of docs/performance.md in one go, from real runs of the release build:
#   bash bench/game/figures.sh            (BLASTYARD_BUILD=build/other to use another build folder)
# Headless figures need nothing else; the drawn ones run under xvfb-run (Mesa's llvmpipe).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BLASTYARD_BUILD:-build/release}
cmake --build "$build" --target blastyard bench_game bench_game_render bench_game_figures >/dev/null
figures=$build/bench/game/bench_game_figures
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24")

echo "== machine"
echo "$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $(free -g | awk '/Mem:/ {print $2}') GB"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== headless: the player bot plays each mission from its start (logic and physics per frame)"
for mission in 1 2 3 4 5; do "$figures" autoplay "$mission" || true; done

echo "== headless: the largest mission"
"$figures" steady
"$figures" explosion
"$build/bench/game/bench_game" --benchmark_counters_tabular=true

echo "== window: start to the first drawn frame of mission 1 (five runs each, sorted)"
# The launch time is taken inside xvfb-run: starting the X server is not the game's start.
# Each run prints "wall/cpu": ms from the launch and the process's CPU ms until that frame.
first_frame() {
  "${xvfb[@]}" sh -c 'BLASTYARD_LAUNCH_NS=$(date +%s%N) exec "$0" first-frame' "$figures" 2>/dev/null |
    sed -n 's/.*drawn \([0-9]*\) ms after launch, process CPU \([0-9]*\) ms/\1\/\2/p'
}
echo "first-frame, Mesa's shader cache as a second start finds it (ms wall/cpu): $(for i in 1 2 3 4 5; do first_frame; done | sort -n | tr '\n' ' ')"
echo "first-frame, no shader cache (a first start; ms wall/cpu): $(for i in 1 2 3 4 5; do MESA_SHADER_CACHE_DISABLE=true first_frame; done | sort -n | tr '\n' ' ')"

echo "== window: peak resident memory while the bot plays mission 1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"${xvfb[@]}" /usr/bin/time -f "%M" -o "$scratch/peak" "$build/app/blastyard" --data-dir "$scratch/data" \
  --autoplay 1 --fixed-frames --frames 9000 >/dev/null 2>&1 || true
echo "peak resident memory: $(($(tail -1 "$scratch/peak") / 1024)) MB"
# The same play headless: the game's own memory, without the window, OpenGL and the driver.
/usr/bin/time -f "%M" -o "$scratch/peak" "$build/app/blastyard" --headless --data-dir "$scratch/headless" \
  --autoplay 1 --frames 9000 >/dev/null 2>&1 || true
echo "peak resident memory headless (no driver): $(($(tail -1 "$scratch/peak") / 1024)) MB"
# Where the window run's peak lies: the graphics driver's code and data against the game's, from
# each run's mappings at its highest resident memory (llvmpipe's LLVM pages are not there on a
# phone's GPU driver; see docs/performance.md).
play=(--autoplay 1 --frames 9000)
"${xvfb[@]}" bash bench/game/peak_memory.sh "$scratch/window.smaps" "$build/app/blastyard" \
  --data-dir "$scratch/split-window" --fixed-frames "${play[@]}" >/dev/null 2>&1 || true
bash bench/game/peak_memory.sh "$scratch/headless.smaps" "$build/app/blastyard" --headless \
  --data-dir "$scratch/split-headless" "${play[@]}" >/dev/null 2>&1 || true
python3 bench/game/memory_split.py "$scratch/window.smaps" "$scratch/headless.smaps"

echo "== window: missions 1 and 5 frame by frame, standing and after a whole-house blast (CPU split, draw figures)"
for mission in 1 5; do for blown in 0 1; do "${xvfb[@]}" "$figures" drawn "$mission" "$blown"; done; done
echo "== the same after the blast, llvmpipe on the game's thread alone (LP_NUM_THREADS=0: all of the driver's work)"
for mission in 1 5; do LP_NUM_THREADS=0 "${xvfb[@]}" "$figures" drawn "$mission" 1; done

echo "== window: drawn frame of each mission at 540x960, llvmpipe on its default threads (wall time)"
"${xvfb[@]}" "$build/bench/game/bench_game_render" --benchmark_counters_tabular=true
echo "== the same with the house standing, llvmpipe on the game's thread alone (LP_NUM_THREADS=0: CPU time)"
LP_NUM_THREADS=0 "${xvfb[@]}" "$build/bench/game/bench_game_render" --benchmark_counters_tabular=true --benchmark_filter='blown:0'

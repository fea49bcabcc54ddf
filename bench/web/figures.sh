#!/usr/bin/env bash
# The browser game's figures (docs/performance.md): its download compressed, open to the first
# frame in headless Chromium, the game's own frame costs over the bot's mission 1 in the browser
# and natively, and the page's frame times with the house standing and after the blast. Builds
# build/web (tools/web.sh) and uses the release build for the native side.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/web.sh >/dev/null
cmake --build build/release --target blastyard >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

echo "== machine"
echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg); $(chromium --version)"

echo "== download, gzip -9 (what a server sending it compressed sends)"
total=0
for file in index.html page.js blastyard.js blastyard.wasm blastyard.data; do
  raw=$(stat -c %s "build/web/$file")
  packed=$(gzip -9 -c "build/web/$file" | wc -c)
  total=$((total + packed))
  echo "$file: $raw bytes, $packed compressed"
done
echo "all: $total bytes compressed ($((total / 1024)) KiB)"

echo "== browser (headless chromium, SwiftShader WebGL, 540x960)"
node bench/web/figures.js

echo "== native, the same mission with the same seed and fixed frames"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for mode in --headless ""; do
  # shellcheck disable=SC2086
  xvfb-run -a -s "-screen 0 1280x1024x24" build/release/app/blastyard $mode --fixed-frames --autoplay 1 --seed 1 \
    --clear-user-data --data-dir "$data" --frame-stats "$data/frames.csv" 2>&1 \
    | grep -E "^Autoplay : mission 1 completed|mean ms per frame" \
    | tr '\n' ' ' | sed "s/^/native ${mode:---window (llvmpipe)}: /"
  echo
done

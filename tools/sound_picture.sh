#!/usr/bin/env bash
# Captures the sound of a mission played by the bot, headless (mixed by game time), and draws it
# as a waveform with its events marked: docs/mission-sound.png by default.
#   bash tools/sound_picture.sh [OUT.png] [extra game options, e.g. --level 2 --seed 3]
# Needs Debian's python3-matplotlib (installed when missing, with sudo when not root).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/mission-sound.png}"
shift || true

# Debian's Python with Debian's matplotlib, whatever python3 comes first on the PATH.
python=/usr/bin/python3
if ! "$python" -c "import matplotlib, numpy" 2>/dev/null; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get install -y python3-matplotlib
fi
cmake --preset release >/dev/null
cmake --build --preset release --target blastyard >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
./build/release/app/blastyard --headless --seed 1 --level 1 --autoplay 1 "$@" --data-dir "$work/data" \
  --audio-capture "$work/mission.wav" >"$work/log.txt" 2>&1 || { tail -20 "$work/log.txt"; exit 1; }
"$python" tools/draw_sound.py "$work/mission.wav" "$out" --title "Mission 1 played by the bot, captured headless"

#!/usr/bin/env bash
# The balance report (not part of CI): the player bot plays every mission of the level list in one
# save for seeds 0 to 9, headless and in parallel, and writes docs/balance.md (a table per mission)
# and docs/balance.png (game time per mission and money at each mission's end, one line per seed,
# the median bold). Installs python3-matplotlib from Debian's packages when it is missing.
#   bash tools/balance.sh                 seeds 0 to 9
#   SEEDS="0 3" JOBS=4 bash tools/balance.sh
# BLASTYARD_BUILD=build/other uses another build folder; LIMIT caps a run's frames (default
# 720 000: 200 minutes of game time), a run that reaches it counts as stalled.
set -euo pipefail
cd "$(dirname "$0")/.."
limit=${LIMIT:-720000}

/usr/bin/python3 -c 'import matplotlib' 2>/dev/null || bash tools/apt-install.sh balance python3-matplotlib
source tools/autoplay_runs.sh
play_seeds

# shellcheck disable=SC2086
/usr/bin/python3 tools/balance_report.py --missions "$missions" --logs "$scratch" --seeds $seeds \
  --markdown docs/balance.md --plot docs/balance.png

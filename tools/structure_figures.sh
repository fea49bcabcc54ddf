#!/usr/bin/env bash
# The shape of the code in five figures: the largest include cycle between the folders of game/,
# the calls of an Instance() accessor, the data members that point at another object (raw
# pointers beside weak handles), the functions of highest cognitive complexity (clang-tidy, every
# source outside tools/ and the test, benchmark and fuzz programs) and the length of game_core.cpp.
# Needs a configured release build (build/release/compile_commands.json) for clang-tidy.
#   bash tools/structure_figures.sh            # BLASTYARD_JOBS=N clang-tidy jobs (default 8)
#   bash tools/structure_figures.sh --check    # the complexity alone: fails when a function is above 25
set -euo pipefail
cd "$(dirname "$0")/.."
most=25

# clang-tidy's cognitive-complexity pass over every source, its messages and errors together.
tidy() {
  local config='{CheckOptions: [{key: readability-function-cognitive-complexity.Threshold, value: 15},
    {key: readability-function-cognitive-complexity.DescribeBasicIncrements, value: false}]}'
  find engine game content app -name '*.cpp' -print0 |
    nice xargs -0 -n 4 -P "${BLASTYARD_JOBS:-8}" clang-tidy -p build/release --quiet --extra-arg=-Wno-unknown-warning-option \
      -checks='-*,readability-function-cognitive-complexity' -config="$config" \
      -header-filter="^$PWD/(engine|game|content|app)/" 2>&1 || true
}

# Every function of cognitive complexity above 15 in tidy's messages, as "file:line complexity
# function", highest first.
complexities() {
  grep -o "^$PWD/[^:]*:[0-9]*:[0-9]*: warning: function '[^']*' has cognitive complexity of [0-9]*" |
    sed -E "s|^$PWD/||; s/:[0-9]+: warning: function '([^']*)' has cognitive complexity of ([0-9]+)/ \2 \1/" |
    sort -u | sort -k2,2nr || true
}

# --check: a function above the limit fails, unless tools/complexity_allowed.txt names it (a list
# that only shrinks: a named function back under the limit fails too, until its line goes).
if [ "${1:-}" = "--check" ]; then
  messages=$(tidy)
  # A file clang-tidy cannot read would have no functions to measure: that fails too.
  if grep -E "^($PWD/)?[^ :]+:[0-9]+:[0-9]+: error: |^Error while processing" <<<"$messages"; then
    echo "complexity: clang-tidy could not read every source (above)"
    exit 1
  fi
  complexities <<<"$messages" | awk -v most="$most" '
    FNR == NR { if ($0 !~ /^(#|$)/) allowed[$1 " " $2] = 1; next }
    $2 > most {
      file = $1
      sub(/:[0-9]+$/, "", file)
      if ((file " " $3) in allowed) { seen[file " " $3] = 1; next }
      print "  above " most ": " $0
      failed = 1
    }
    END {
      for (key in allowed) if (!(key in seen)) { print "  no longer above " most " (remove it from tools/complexity_allowed.txt): " key; failed = 1 }
      exit failed
    }' tools/complexity_allowed.txt - || { echo "complexity: a function breaks the limit of $most"; exit 1; }
  echo "no function above cognitive complexity $most but those tools/complexity_allowed.txt names"
  exit 0
fi

echo "include cycle between game/ folders: $(python3 tools/structure/include_graph.py cycle tools/include_rules.txt)"
echo "Instance() calls (game/, content/, app/): $(grep -rho '::Instance()' game content app | wc -l)"
echo "pointer fields of the game's classes: $(python3 tools/structure/pointer_fields.py)"
echo "game/core/game_core.cpp lines: $(wc -l <game/core/game_core.cpp)"

if ! command -v clang-tidy >/dev/null || [ ! -f build/release/compile_commands.json ]; then
  echo "cognitive complexity: needs clang-tidy and a configured release build (cmake --preset release)"
  exit 0
fi
functions=$(tidy | complexities)
echo "functions above cognitive complexity $most: $(awk -v most="$most" '$2 > most' <<<"$functions" | wc -l)"
echo "highest cognitive complexity (file:line complexity function):"
head -n 12 <<<"$functions" | sed 's/^/  /'

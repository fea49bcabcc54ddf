#!/usr/bin/env bash
# Compiles every translation unit of the game, its tests, benchmarks and tools with clang, syntax
# only, the project's warnings as errors: what clang refuses and GCC lets through fails here.
# CLANG_CHECK_JOBS sets how many run at once (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh --clang
build=build/clang-check
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER_LAUNCHER= -DCMAKE_CXX_COMPILER_LAUNCHER= \
  -DBLASTYARD_WARNINGS_AS_ERRORS=ON -DBLASTYARD_BUILD_TESTS=ON -DBLASTYARD_BUILD_BENCH=ON >"$build.log" 2>&1 \
  || { cat "$build.log"; exit 1; }
# Headers the build generates (the build's version) must be there before anything is compiled.
cmake --build "$build" --target blastyard_build_version >>"$build.log" 2>&1 || { cat "$build.log"; exit 1; }
# One command per line, run in its own folder; -fsyntax-only stops clang before it writes anything.
python3 - "$build/compile_commands.json" >"$build/commands" <<'PY'
import json, shlex, sys
for entry in json.load(open(sys.argv[1])):
    print("cd " + shlex.quote(entry["directory"]) + " && " + entry["command"] + " -fsyntax-only")
PY
echo "clang-check: $(wc -l <"$build/commands") translation units"
tr '\n' '\0' <"$build/commands" | xargs -0 -P "${CLANG_CHECK_JOBS:-$(nproc)}" -n 1 sh -c
echo "clang-check: clean"

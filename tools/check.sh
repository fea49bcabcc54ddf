#!/usr/bin/env bash
# The rules the tree keeps, checked before the tests (.ci/run); a couple of minutes on two cores.
#   formatting   every C++ file as .clang-format has it (clang-format -i FILE mends one)
#   includes     the include rules of tools/include_rules.txt, and no include cycle between the
#                folders of game/
#   complexity   no function outside tools/ above cognitive complexity 25 (clang-tidy over the
#                release build's compile commands; tools/complexity_allowed.txt names the exceptions)
#   fuzz smoke   each libFuzzer target a few thousand runs from its seeds (when clang is there;
#                BLASTYARD_CHECK_FUZZ=0 leaves it out)
# The compiler warnings are held by the build itself (cmake/Warnings.cmake).
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0
fail() {
  echo "check: $1"
  failed=1
}

need=()
command -v clang-format >/dev/null || need+=(clang-format)
command -v python3 >/dev/null || need+=(python3)
command -v clang-tidy >/dev/null || need+=(clang-tidy)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

echo "== formatting"
if ! git ls-files -z -- '*.h' '*.cpp' | xargs -0 -n 50 -P 2 clang-format --dry-run -Werror; then
  fail "formatting differs from .clang-format (clang-format -i the files above)"
fi

echo "== includes"
python3 tools/structure/include_graph.py check tools/include_rules.txt || fail "include rules broken"

echo "== complexity"
# clang-tidy reads the release build's compile commands; a fresh clone configures it first.
if [ ! -f build/release/compile_commands.json ]; then
  bash tools/install-deps.sh >/dev/null && cmake --preset release >/dev/null ||
    fail "the release build cannot be configured for the complexity check (cmake --preset release)"
fi
if [ -f build/release/compile_commands.json ]; then
  cmake --build --preset release --target blastyard_build_version >/dev/null ||
    fail "the build's version header cannot be made (cmake --build --preset release)"
  bash tools/structure_figures.sh --check || fail "a function is above cognitive complexity 25 (split it)"
fi

echo "== fuzz smoke"
if [ "${BLASTYARD_CHECK_FUZZ:-1}" = "0" ]; then
  echo "left out (BLASTYARD_CHECK_FUZZ=0)"
elif ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a >/dev/null 2>&1; then
  echo "left out: no clang with libFuzzer (bash tools/install-deps.sh --fuzz installs it)"
else
  targets=(save_records preferences level_file config input_script font replay)
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "${BLASTYARD_JOBS:-2}" --target "${targets[@]/#/fuzz_}" >/dev/null ||
    fail "fuzz targets do not build (cmake --build --preset fuzz)"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  for name in "${targets[@]}"; do
    [ -x "build/fuzz/fuzz/fuzz_$name" ] || continue
    mkdir -p "$work/$name"
    # The seeds are read only: new inputs go to the first folder, a temporary one.
    if "build/fuzz/fuzz/fuzz_$name" -runs="${FUZZ_SMOKE_RUNS:-5000}" -dict="fuzz/$name.dict" -timeout=10 \
      -max_len=16384 -artifact_prefix="$work/$name-" "$work/$name" "fuzz/corpus/$name" >"$work/$name.log" 2>&1; then
      echo "fuzz_$name: no crash"
    else
      tail -n 30 "$work/$name.log"
      fail "fuzz_$name crashed (bash tools/fuzz.sh $name looks further)"
    fi
  done
fi

if [ "$failed" -ne 0 ]; then
  echo "check: FAILED"
  exit 1
fi
echo "check: passed"

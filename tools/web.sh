#!/usr/bin/env bash
# Builds the browser game into build/web/: index.html and page.js (web/), blastyard.js,
# blastyard.wasm and the packed assets blastyard.data. Installs what is missing (Debian's
# emscripten and the header-only libraries, with sudo when not root) and builds the WebAssembly
# libraries once into a cache folder (tools/web-deps.sh).
#   bash tools/web.sh           build
#   bash tools/web.sh --serve   build, then serve build/web on 127.0.0.1 and print the address
#                               (BLASTYARD_WEB_PORT chooses the port, default 8023)
# BLASTYARD_WARNINGS_AS_ERRORS=ON fails the build on any warning of our code, as CI does.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=false
case "${1:-}" in
  --serve) serve=true ;;
  "") ;;
  *)
    echo "usage: bash tools/web.sh [--serve]" >&2
    exit 2
    ;;
esac

packages=(emscripten node-acorn cmake ninja-build python3 libglm-dev nlohmann-json3-dev libcli11-dev libstb-dev)
bash tools/apt-install.sh web "${packages[@]}"

# Debian's emcc runs its JavaScript tools with the machine's node, which finds Debian's acorn
# only through NODE_PATH when it is not Debian's own node.
acorn_folder=$(dirname "$(dirname "$(dpkg -L node-acorn | grep -m 1 '/acorn/package.json$')")")
export NODE_PATH="$acorn_folder${NODE_PATH:+:$NODE_PATH}"

prefix=$(bash tools/web-deps.sh | tail -n 1)

build=build/wasm
mkdir -p build
out=build/web
# Exceptions are WebAssembly's own (no cost where nothing throws): the option parser and the
# configuration loader report errors by throwing. Tail calls let a routine hand over to the one it
# awaits. Coroutines come from emscripten's libc++ (cmake/web-compat/coroutine).
# Only those hand-overs may be tail calls: LLVM 14 turns other calls in tail position into tail
# calls even when an argument passed by value (a string_view, a small struct) is copied into the
# caller's stack frame, which the tail call frees before the callee reads it.
web_flags="-fwasm-exceptions -mtail-call -fno-optimize-sibling-calls -Wno-deprecated-experimental-coroutine"
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBLASTYARD_WEB_PREFIX="$prefix" -DBLASTYARD_BUILD_TESTS=OFF -DBLASTYARD_BUILD_BENCH=OFF \
  -DBLASTYARD_DEVELOPER_PANELS=OFF -DBLASTYARD_WARNINGS_AS_ERRORS="${BLASTYARD_WARNINGS_AS_ERRORS:-OFF}" \
  -DCMAKE_CXX_FLAGS="$web_flags" -DCMAKE_EXE_LINKER_FLAGS="-fwasm-exceptions -mtail-call" >"$build.configure.log" 2>&1 \
  || {
    tail -n 20 "$build.configure.log" >&2
    exit 1
  }
cmake --build "$build" --target blastyard

mkdir -p "$out"
cp web/index.html web/page.js "$out/"
cp "$build"/app/blastyard.js "$build"/app/blastyard.wasm "$build"/app/blastyard.data "$out/"
echo "web: built $out ($(du -sh "$out" | cut -f1))"

if $serve; then
  exec python3 tools/web-serve.py "$out" "${BLASTYARD_WEB_PORT:-8023}"
fi

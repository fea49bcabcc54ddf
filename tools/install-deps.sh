#!/usr/bin/env bash
# Installs every Debian 12 package the game, its tests and its benchmarks need; with --fuzz also
# clang and its sanitizer runtimes for the fuzzing targets (tools/fuzz.sh), with --clang clang and
# python3 for the syntax pass of tools/clang-check.sh. Then builds Bullet with
# its SSE path (tools/build-bullet.sh); when that fails the game builds on Debian's libbullet-dev.
# Does nothing when all of it is present; uses sudo for apt when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git patch xz-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev libbullet-dev
  libsdl2-dev libsdl2-mixer-dev
  libgl-dev libgl1-mesa-dri libegl-dev
  libstb-dev nlohmann-json3-dev libfmt-dev libimgui-dev libtweeny-dev
  xvfb xauth
)
for extra in "$@"; do
  case "$extra" in
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --clang) packages+=(clang python3) ;;
    *) echo "install-deps: unknown option $extra (--fuzz, --clang)" >&2; exit 2 ;;
  esac
done

bash "$(dirname "$0")/apt-install.sh" install-deps "${packages[@]}"

bash "$(dirname "$0")/build-bullet.sh" \
  || echo "install-deps: Bullet with SSE not built; the game builds on Debian's libbullet-dev" >&2

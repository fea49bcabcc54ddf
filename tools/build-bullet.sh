#!/usr/bin/env bash
# Builds Bullet 3.24 from Debian 12's own source package with its SSE code path on for x86-64 Linux
# (tools/bullet-sse-linux.patch) and installs LinearMath, BulletCollision and BulletDynamics, static,
# -O3, single precision, into a cache folder outside the repository, which cmake/Dependencies.cmake
# prefers to Debian's libbullet-dev. Does nothing when that folder already holds this very build.
#
# BLASTYARD_BULLET_PREFIX chooses the folder, replaced whole by a new build (default: the XDG
# cache's blastyard/bullet-3.24-sse, where CMake looks first).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
version=3.24+dfsg-2
orig=bullet_3.24+dfsg.orig.tar.xz
orig_sha256=43c1edae2024ba18bb5d7bfd3bb2394b066a79151a29789504a2d8efcdc333d7
patch_file="$here/bullet-sse-linux.patch"
prefix=${BLASTYARD_BULLET_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/blastyard/bullet-3.24-sse}
stamp="$prefix/blastyard-build.stamp"
# The recipe (this script and the patch) is part of the stamp, so changing either builds again.
recipe=$(cat "$0" "$patch_file" "$here/debian-sources.sh" | sha256sum | cut -d' ' -f1)
stamp_text="bullet $version source sha256 $orig_sha256 recipe sha256 $recipe"

fail() {
  echo "build-bullet: $*" >&2
  exit 1
}

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ]; then
  exit 0
fi
case "$(uname -s)-$(uname -m)" in
  Linux-x86_64) ;;
  *) fail "the SSE build is for x86-64 Linux only; the game builds with Debian's libbullet-dev" ;;
esac
for tool in apt-get cmake ninja patch sha256sum tar xz; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash tools/install-deps.sh installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/debian-sources.sh"
echo "build-bullet: fetching Debian's bullet $version source"
open_debian_sources "libbullet-dev=$version"
fetch_debian_source "bullet=$version" "$orig" "$orig_sha256"
source_dir="$work/bullet3-3.24"
patch -d "$source_dir" -p1 --forward --quiet <"$patch_file" || fail "tools/bullet-sse-linux.patch does not apply"

echo "build-bullet: building LinearMath, BulletCollision and BulletDynamics"
cmake -S "$source_dir" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG" \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF \
  -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF \
  -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DUSE_GLUT=OFF \
  -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF \
  -DCMAKE_INSTALL_PREFIX="$prefix.partial" >"$work/cmake.log" 2>&1 \
  || fail "configuring Bullet failed: $(tail -n 5 "$work/cmake.log")"
libraries=(LinearMath BulletCollision BulletDynamics)
cmake --build "$work/build" --target "${libraries[@]}" -- -j 6 >"$work/build.log" 2>&1 \
  || fail "building Bullet failed: $(tail -n 5 "$work/build.log")"

# Only the three libraries were built, so each is installed from its own folder of the build.
rm -rf "$prefix.partial"
for library in "${libraries[@]}"; do
  cmake --install "$work/build/src/$library" >/dev/null
done
install -m 644 "$source_dir/src/btBulletCollisionCommon.h" "$source_dir/src/btBulletDynamicsCommon.h" \
  "$prefix.partial/include/bullet/"
echo "$stamp_text" >"$prefix.partial/blastyard-build.stamp"
rm -rf "$prefix"
mv "$prefix.partial" "$prefix"
echo "build-bullet: installed in $prefix"

#!/usr/bin/env bash
# Builds the browser build's libraries for WebAssembly with Debian's emscripten, from Debian 12's
# own source packages (emscripten's ports cannot download here): SDL2, SDL2_mixer (WAVE only: the
# game synthesises its sounds), fmt and Bullet (LinearMath, BulletCollision, BulletDynamics),
# static, into one cache folder; the header-only GLM, nlohmann-json, CLI11 and stb are linked in
# from Debian's packages. Does nothing when that folder already holds this very build.
#
# Prints the folder on its last line. BLASTYARD_WEB_PREFIX chooses it (default: the XDG cache's
# blastyard/web-deps), replaced whole by a new build. Needs emcc on PATH and NODE_PATH set as
# tools/web.sh sets them.
set -euo pipefail

prefix=${BLASTYARD_WEB_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/blastyard/web-deps}
jobs=${BLASTYARD_WEB_JOBS:-$(nproc)}
# source package=version, its upstream tarball and that tarball's sha256
sources=(
  "libsdl2=2.26.5+dfsg-1 libsdl2_2.26.5+dfsg.orig.tar.gz b3f2c822151804125d08db94c65852f711c2e5df2145a59da120748dc32eb9c3"
  "libsdl2-mixer=2.6.2+dfsg-2 libsdl2-mixer_2.6.2+dfsg.orig.tar.xz 648d9545a92a4839b5edecc775d54608516bc8963d609a8d2193df94518ca072"
  "fmtlib=9.1.0+ds1-2 fmtlib_9.1.0+ds1.orig.tar.gz 84ce1c2d0be3a9863935137969dcec6970125caac032f82474640bfc81463583"
  "bullet=3.24+dfsg-2 bullet_3.24+dfsg.orig.tar.xz 43c1edae2024ba18bb5d7bfd3bb2394b066a79151a29789504a2d8efcdc333d7"
)
header_only=(glm nlohmann CLI stb)
stamp="$prefix/blastyard-build.stamp"
# The recipe (this script) and the compiler are part of the stamp, so changing either builds again.
stamp_text="web deps $(cat "$0" "$(dirname "$0")/debian-sources.sh" | sha256sum | cut -d' ' -f1) $(emcc --version | head -n 1)"

fail() {
  echo "web-deps: $*" >&2
  exit 1
}

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ]; then
  echo "$prefix"
  exit 0
fi
for tool in apt-get emcmake cmake ninja sha256sum tar; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash tools/web.sh installs it)"
done
for dir in "${header_only[@]}"; do
  [ -d "/usr/include/$dir" ] || fail "/usr/include/$dir is missing (bash tools/web.sh installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/debian-sources.sh"
open_debian_sources "libbullet-dev=3.24+dfsg-2"
echo "web-deps: fetching Debian's sources of SDL2, SDL2_mixer, fmt and Bullet"
for entry in "${sources[@]}"; do
  read -r package orig sha256 <<<"$entry"
  fetch_debian_source "$package" "$orig" "$sha256"
done

install_dir="$prefix.partial"
rm -rf "$install_dir"
common=(-G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_INSTALL_PREFIX="$install_dir" -DCMAKE_PREFIX_PATH="$install_dir" -DCMAKE_FIND_ROOT_PATH="$install_dir")
# build NAME SOURCE_FOLDER [cmake options...]: configures, builds and installs one library.
build() {
  local name=$1 source=$2
  shift 2
  echo "web-deps: building $name"
  emcmake cmake -S "$work/$source" -B "$work/build-$name" "${common[@]}" "$@" >"$work/$name.log" 2>&1 \
    || fail "configuring $name failed: $(tail -n 5 "$work/$name.log")"
  cmake --build "$work/build-$name" -- -j "$jobs" >>"$work/$name.log" 2>&1 \
    || fail "building $name failed: $(tail -n 5 "$work/$name.log")"
  cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 || fail "installing $name failed"
}
build SDL2 SDL2-2.26.5 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build SDL2_mixer SDL2_mixer-2.6.2 -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
build fmt fmtlib-9.1.0+ds1 -DFMT_TEST=OFF -DFMT_DOC=OFF
# Only Bullet's three libraries are built, each installed from its own folder of the build.
echo "web-deps: building Bullet"
emcmake cmake -S "$work/bullet3-3.24" -B "$work/build-bullet" "${common[@]}" -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG" \
  -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF \
  -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DUSE_GLUT=OFF \
  -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF >"$work/bullet.log" 2>&1 \
  || fail "configuring Bullet failed: $(tail -n 5 "$work/bullet.log")"
bullet_libraries=(LinearMath BulletCollision BulletDynamics)
cmake --build "$work/build-bullet" --target "${bullet_libraries[@]}" -- -j "$jobs" >>"$work/bullet.log" 2>&1 \
  || fail "building Bullet failed: $(tail -n 5 "$work/bullet.log")"
for library in "${bullet_libraries[@]}"; do
  cmake --install "$work/build-bullet/src/$library" >/dev/null
done
install -m 644 "$work/bullet3-3.24/src/btBulletCollisionCommon.h" "$work/bullet3-3.24/src/btBulletDynamicsCommon.h" \
  "$install_dir/include/bullet/"

for dir in "${header_only[@]}"; do
  ln -s "/usr/include/$dir" "$install_dir/include/$dir"
done
echo "$stamp_text" >"$install_dir/blastyard-build.stamp"
rm -rf "$prefix"
mv "$install_dir" "$prefix"
echo "$prefix"

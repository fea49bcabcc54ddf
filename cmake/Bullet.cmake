# Bullet as the target blastyard_bullet: the build of tools/build-bullet.sh (Debian's Bullet 3.24
# source with its SSE path on, -O3, static) when its folder holds it, else Debian's libbullet-dev.
# The SSE path changes the layout of btVector3, so the game compiles against the headers of the
# library it links, and only those: the two are never mixed.
# The folder defaults to the one tools/build-bullet.sh chooses in the same environment.
if(NOT "$ENV{BLASTYARD_BULLET_PREFIX}" STREQUAL "")
  set(_blastyard_bullet_default "$ENV{BLASTYARD_BULLET_PREFIX}")
elseif(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(_blastyard_bullet_default "$ENV{XDG_CACHE_HOME}/blastyard/bullet-3.24-sse")
else()
  set(_blastyard_bullet_default "$ENV{HOME}/.cache/blastyard/bullet-3.24-sse")
endif()
set(BLASTYARD_BULLET_PREFIX "${_blastyard_bullet_default}" CACHE PATH
  "Folder of the Bullet built by tools/build-bullet.sh; Debian's libbullet-dev when it holds none")

set(_blastyard_bullet_libraries
  "${BLASTYARD_BULLET_PREFIX}/lib/libBulletDynamics.a"
  "${BLASTYARD_BULLET_PREFIX}/lib/libBulletCollision.a"
  "${BLASTYARD_BULLET_PREFIX}/lib/libLinearMath.a")
set(_blastyard_bullet_built ON)
foreach(file IN LISTS _blastyard_bullet_libraries ITEMS
    "${BLASTYARD_BULLET_PREFIX}/include/bullet/btBulletDynamicsCommon.h")
  if(NOT EXISTS "${file}")
    set(_blastyard_bullet_built OFF)
  endif()
endforeach()

# Looked at on every configure (nothing cached), so the build follows the folder as it comes and goes.
add_library(blastyard_bullet INTERFACE IMPORTED)
if(_blastyard_bullet_built)
  set_target_properties(blastyard_bullet PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${BLASTYARD_BULLET_PREFIX}/include/bullet"
    INTERFACE_LINK_LIBRARIES "${_blastyard_bullet_libraries}")
  message(STATUS "Bullet: 3.24 with SSE from ${BLASTYARD_BULLET_PREFIX}")
else()
  # Debian's Bullet CMake config has relative paths and names a missing library: use pkg-config.
  pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
  set_target_properties(blastyard_bullet PROPERTIES INTERFACE_LINK_LIBRARIES PkgConfig::BULLET)
  message(STATUS "Bullet: Debian's libbullet-dev ${BULLET_VERSION}, without SSE "
    "(bash tools/build-bullet.sh builds the faster one)")
endif()

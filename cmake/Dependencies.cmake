# All third-party code comes from Debian 12 packages (see tools/install-deps.sh); Bullet from
# Debian's source package, built by tools/build-bullet.sh, when that build is there.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenGL REQUIRED)
find_package(SDL2 REQUIRED)

include(${CMAKE_CURRENT_LIST_DIR}/Bullet.cmake)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)

if(BLASTYARD_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(BLASTYARD_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# stb is header-only; the implementation is compiled once inside the engine.
find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
# Dear ImGui ships its sources and backends under /usr/include/imgui.
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(IMGUI_LIBRARY imgui REQUIRED)

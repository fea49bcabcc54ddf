# All third-party code comes from Debian 12 packages (see tools/install-deps.sh); Bullet from
# Debian's source package, built by tools/build-bullet.sh, when that build is there.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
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
# The developer panels: Dear ImGui ships its headers and backends under /usr/include/imgui. Code
# that draws panels sees BLASTYARD_DEVELOPER_PANELS as 1 or 0.
add_library(blastyard_developer_panels INTERFACE)
if(BLASTYARD_DEVELOPER_PANELS)
  find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
  find_library(IMGUI_LIBRARY imgui REQUIRED)
  target_include_directories(blastyard_developer_panels SYSTEM INTERFACE ${IMGUI_INCLUDE_DIR})
  target_link_libraries(blastyard_developer_panels INTERFACE ${IMGUI_LIBRARY})
  target_compile_definitions(blastyard_developer_panels INTERFACE BLASTYARD_DEVELOPER_PANELS=1)
else()
  target_compile_definitions(blastyard_developer_panels INTERFACE BLASTYARD_DEVELOPER_PANELS=0)
endif()

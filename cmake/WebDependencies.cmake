# The browser build's libraries, all in one folder made by tools/web-deps.sh: SDL2, SDL2_mixer,
# fmt and Bullet built for WebAssembly from Debian 12's source packages, and the header-only GLM,
# nlohmann-json, CLI11 and stb linked in from Debian's packages. The same targets as the desktop's.
set(BLASTYARD_WEB_PREFIX "" CACHE PATH "Folder of the WebAssembly libraries (tools/web-deps.sh)")
if(NOT EXISTS "${BLASTYARD_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No WebAssembly libraries in BLASTYARD_WEB_PREFIX='${BLASTYARD_WEB_PREFIX}': "
    "bash tools/web.sh builds them")
endif()
set(_web_include "${BLASTYARD_WEB_PREFIX}/include")
# Standard headers that emscripten's libc++ names otherwise.
include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-compat)
set(_web_lib "${BLASTYARD_WEB_PREFIX}/lib")

function(blastyard_web_target name)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARGV1}"
    INTERFACE_LINK_LIBRARIES "${ARGV2}")
endfunction()

blastyard_web_target(glm::glm "${_web_include}" "")
blastyard_web_target(nlohmann_json::nlohmann_json "${_web_include}" "")
blastyard_web_target(CLI11::CLI11 "${_web_include}" "")
blastyard_web_target(fmt::fmt "${_web_include}" "${_web_lib}/libfmt.a")
blastyard_web_target(SDL2::SDL2 "${_web_include};${_web_include}/SDL2" "${_web_lib}/libSDL2.a")
blastyard_web_target(PkgConfig::SDL2_MIXER "${_web_include}/SDL2" "${_web_lib}/libSDL2_mixer.a;SDL2::SDL2")
# WebGL 2 comes with the link options of the page (app/CMakeLists.txt).
blastyard_web_target(OpenGL::GL "" "")
blastyard_web_target(blastyard_bullet "${_web_include}/bullet"
  "${_web_lib}/libBulletDynamics.a;${_web_lib}/libBulletCollision.a;${_web_lib}/libLinearMath.a")
message(STATUS "Bullet: 3.24 for WebAssembly from ${BLASTYARD_WEB_PREFIX}")

set(STB_INCLUDE_DIR "${_web_include}/stb")
add_library(blastyard_developer_panels INTERFACE)
target_compile_definitions(blastyard_developer_panels INTERFACE BLASTYARD_DEVELOPER_PANELS=0)
if(BLASTYARD_DEVELOPER_PANELS)
  message(FATAL_ERROR "The browser build has no developer panels: configure with -DBLASTYARD_DEVELOPER_PANELS=OFF")
endif()

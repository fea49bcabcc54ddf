# Writes OUTPUT, a header naming the build: the source tree's commit, "-dirty" when it has
# uncommitted changes. Run at every build; the header only changes when the name does, so nothing
# is compiled again for nothing. A tree without git is "unknown".
execute_process(COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12
  OUTPUT_VARIABLE BUILD_VERSION OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE GIT_RESULT)
if(NOT GIT_RESULT EQUAL 0 OR BUILD_VERSION STREQUAL "")
  set(BUILD_VERSION "unknown")
endif()
set(CONTENT "#pragma once\n\n// Written by cmake/build_version.cmake at every build.\n#define BLASTYARD_BUILD_VERSION \"${BUILD_VERSION}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" OLD_CONTENT)
endif()
if(NOT OLD_CONTENT STREQUAL CONTENT)
  file(WRITE "${OUTPUT}" "${CONTENT}")
endif()

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (picture tests under Xvfb), then
# builds the browser game and runs its test in headless Chromium (tests/web/run.sh).
# BLASTYARD_TEST_PRESETS chooses the builds to test (default: "release asan");
# BLASTYARD_TEST_WEB=0 leaves the browser build and test out;
# Any warning of our code fails the build, as in CI (BLASTYARD_WARNINGS_AS_ERRORS=OFF to look past them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
presets=${BLASTYARD_TEST_PRESETS:-release asan}
for preset in $presets; do
  echo "== $preset build"
  # Quiet but for the line naming the Bullet it builds on.
  cmake --preset "$preset" -DBLASTYARD_WARNINGS_AS_ERRORS="${BLASTYARD_WARNINGS_AS_ERRORS:-ON}" \
    | { grep -- "^-- Bullet:" || true; }
  cmake --build --preset "$preset"
  echo "== $preset tests"
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset"
done
if [ "${BLASTYARD_TEST_WEB:-1}" != 0 ]; then
  echo "== web build and browser tests"
  bash tests/web/run.sh
fi

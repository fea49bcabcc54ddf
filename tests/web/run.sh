#!/usr/bin/env bash
# The browser test: builds the browser game (tools/web.sh, warnings as errors as in CI), installs
# Debian's chromium and the test's npm packages when missing, and runs browser.test.js with node's
# test runner against build/web served on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/../.."
BLASTYARD_WARNINGS_AS_ERRORS=${BLASTYARD_WARNINGS_AS_ERRORS:-ON} bash tools/web.sh

missing=()
command -v chromium >/dev/null || [ -n "${BLASTYARD_CHROMIUM:-}" ] || missing+=(chromium)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then bash tools/apt-install.sh "web tests" "${missing[@]}"; fi
# playwright-core drives the machine's chromium: it downloads no browser of its own.
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node --test --test-concurrency=1 tests/web/browser.test.js

#!/usr/bin/env bash
# Tests the web version built by scripts/web.sh: every play script on the WebAssembly build
# under Node, then the browser test (Debian's Chromium driven as a phone on a loopback
# server), which also writes the screenshots into docs/web.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh chromium
ctest --test-dir build-web -j "${FR_WEB_JOBS:-$(nproc)}" --output-on-failure
(cd web/test && npm ci --no-audit --no-fund --loglevel=error)
node web/test/browser_test.mjs build-web/site --screenshots docs/web

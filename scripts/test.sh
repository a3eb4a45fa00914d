#!/usr/bin/env bash
# Sets up, builds and runs every test; fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DZORVIK_REQUIRE_XCB_TESTS=ON -DZORVIK_REQUIRE_DESKTOP_TESTS=ON
cd build
ctest --output-on-failure

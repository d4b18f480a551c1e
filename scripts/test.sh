#!/usr/bin/env bash
# Builds the test build in build/, stages the installed layout under build/stage/ and runs every
# test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh" test
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600

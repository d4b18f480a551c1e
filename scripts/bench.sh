#!/usr/bin/env bash
# Builds the optimised build (build-release/) and runs the benchmarks from it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh" release
for b in "$root"/build-release/bench/*_bench; do
    [ -x "$b" ] && "$b" "$@"
done
"$root/bench/cli/cli_bench.sh" "$root/build-release"

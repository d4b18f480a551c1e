#!/usr/bin/env bash
# Builds the benchmarks in an optimised build without sanitizers (build-release/) and runs them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$root/build-release" --parallel "$(nproc)"
for b in "$root"/build-release/bench/*_bench; do
    [ -x "$b" ] && "$b" "$@"
done

#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in build-fuzz/ and fuzzes one of them:
#   scripts/fuzz.sh TARGET [libFuzzer options]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
# The whole core is built with coverage so that the fuzzer sees inside the code under test.
CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTESSEL_FUZZ=ON -DTESSEL_SANITIZE=ON -DTESSEL_BENCH=OFF \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
target=${1:?name a fuzz target}
shift
cmake --build "$root/build-fuzz" --target "$target"
mkdir -p "$root/build-fuzz/corpus/$target"
exec "$root/build-fuzz/fuzz/$target" "$root/build-fuzz/corpus/$target" "$root/fuzz/corpus/$target" "$@"

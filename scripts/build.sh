#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: dependencies, configure and build in build/, stage the layout.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
if [ ! -f "$root/build/build.ninja" ]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTESSEL_SANITIZE=ON -DTESSEL_WERROR=ON
fi
cmake --build "$root/build" --parallel "$(nproc)"

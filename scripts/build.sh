#!/usr/bin/env bash
# Shared set-up of the scripts: dependencies, then configure (the first time) and build one of the
# two builds, which stages its installed layout under <build>/stage/.
#   scripts/build.sh test      the test build in build/: sanitizers, warnings as errors
#   scripts/build.sh release   the program users run in build-release/: optimised, no sanitizers
# The options of each build are the presets of the same name in CMakePresets.json.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kind=${1:?name the build: test or release}
case "$kind" in
    test) dir="$root/build" ;;
    release) dir="$root/build-release" ;;
    *) echo "build.sh: no build named '$kind' (test or release)" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh"
if [ ! -f "$dir/build.ninja" ]; then
    (cd "$root" && cmake --preset "$kind")
fi
cmake --build "$dir" --parallel "$(nproc)"

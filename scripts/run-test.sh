#!/usr/bin/env bash
# Runs one test program of the test build with the environment ctest gives it, and the arguments
# after its name: a class name and test functions for a Qt Test program, --gtest_filter=... for a
# GoogleTest one.
#   scripts/run-test.sh PROGRAM [ARGS...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
name=${1:?name a test program (ctest --test-dir build -N lists them)}
shift
program=$(find "$root/build/tests" "$root/build/fuzz" -type f -perm -u+x -name "$name" -print -quit)
if [ -z "$program" ]; then
    echo "run-test.sh: no test program '$name' in build/ (build it with cmake --build build)" >&2
    exit 2
fi
mapfile -t environment <"$root/build/test-env/environment"
exec env "${environment[@]}" "$program" "$@"

#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in build-fuzz/ and fuzzes them:
#   scripts/fuzz.sh TARGET [libFuzzer options]   one target, in the foreground, until stopped
#   scripts/fuzz.sh --all SECONDS                 every target at once for SECONDS, then a summary
#   scripts/fuzz.sh                               lists the targets, every one named *_fuzzer
# With --all each target keeps its log in build-fuzz/logs/TARGET.log and whatever it finds in
# build-fuzz/crashes/TARGET/; the summary gives inputs, inputs per second and findings per target,
# and the exit status is 1 when anything was found.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-fuzz
usage() {
    echo "usage: scripts/fuzz.sh TARGET [libFuzzer options] | scripts/fuzz.sh --all SECONDS" >&2
    exit 2
}
if [[ $# -eq 0 ]]; then
    sed -n 's/^tessel_add_fuzzer(\([a-z0-9_]*\).*/\1/p' "$root"/fuzz/*.cmake
    exit 0
fi
if [[ $1 == --all ]]; then
    [[ $# -eq 2 && $2 =~ ^[1-9][0-9]*$ ]] || usage
fi

"$root/scripts/install-deps.sh"
# The whole core is built with coverage so that the fuzzer sees inside the code under test.
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTESSEL_FUZZ=ON -DTESSEL_SANITIZE=ON -DTESSEL_BENCH=OFF \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link

if [[ $1 != --all ]]; then
    target=$1
    shift
    cmake --build "$build" --target "$target"
    mkdir -p "$build/corpus/$target"
    exec "$build/fuzz/$target" "$build/corpus/$target" "$root/fuzz/corpus/$target" "$@"
fi

seconds=$2
mapfile -t targets < <(sed -n 's/^tessel_add_fuzzer(\([a-z0-9_]*\).*/\1/p' "$root"/fuzz/*.cmake)
cmake --build "$build" --target "${targets[@]}"
mkdir -p "$build/logs"
pids=()
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target" "$build/crashes/$target"
    # Each target runs in its own folder: some write scratch files into the working folder.
    (cd "$build/crashes/$target" &&
        exec "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
            -artifact_prefix="$build/crashes/$target/" \
            "$build/corpus/$target" "$root/fuzz/corpus/$target" \
            >"$build/logs/$target.log" 2>&1) &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

found=0
printf '%-28s %12s %10s %8s\n' target inputs per-second found
for target in "${targets[@]}"; do
    log=$build/logs/$target.log
    inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    # A target that stopped on a finding prints no final figures: take its last status line.
    if [[ -z $inputs ]]; then
        last=$(grep -E '^#[0-9]+.*exec/s: [0-9]+' "$log" | tail -1 || true)
        inputs=$(sed -E 's/^#([0-9]+).*/\1/' <<<"$last")
        rate=$(sed -E 's/.*exec\/s: ([0-9]+).*/\1/' <<<"$last")
    fi
    findings=$(find "$build/crashes/$target" -type f \( -name 'crash-*' -o -name 'leak-*' \
        -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
    found=$((found + findings))
    printf '%-28s %12s %10s %8s\n' "$target" "${inputs:-?}" "${rate:-?}" "$findings"
done
[[ $found -eq 0 ]]

#!/usr/bin/env bash
# The whole-process figures of tessel: each command timed from start to exit on a 200,000-record
# design with 100 colour sections, as a ratio to two floors that read the same file (a plain C++
# program and a bare QtCore application); the peak memory of tessel info; and, when Xvfb and
# xdotool are there, how long TesselTool takes from its start to a window on the screen.
#   bench/cli/cli_bench.sh BUILD      (scripts/bench.sh runs it on build-release/)
set -euo pipefail
build=$(cd "${1:?name the build folder}" && pwd)
stage="$build/stage"
tools="$build/bench/cli"
tessel="$stage/bin/tessel"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

design="$work/design.qst"
"$tools/make_cli_design" "$design"

echo "Whole process, $(nproc) cores, median of 30 runs after 3 warm-ups:"
hyperfine --shell=none --warmup 3 --runs 30 --style none --export-csv "$work/times.csv" \
    -n plain "$tools/plain_floor $design" \
    -n qt "$tools/qt_floor $design" \
    -n info "$tessel info $design" \
    -n convert "$tessel convert $design $work/converted.qsi --hoop 31" \
    -n render "$tessel render $design $work/render.png --size 800" \
    -n thumbnail "$tessel thumbnail $design $work/thumbnail.png --size 128" >/dev/null
# Goals in milliseconds; the floors have none.
awk -F, '
    BEGIN { goal["info"] = 8; goal["convert"] = 12; goal["render"] = 80; goal["thumbnail"] = 15 }
    NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
    { name[NR] = $column["command"]; ms[$column["command"]] = $column["median"] * 1000 }
    END {
        printf "  %-10s %9s %9s %9s %9s\n", "", "ms", "x plain", "x Qt", "goal ms"
        for (row = 2; row <= NR; row++) {
            n = name[row]
            printf "  %-10s %9.1f %9.2f %9.2f %9s\n", n, ms[n], ms[n] / ms["plain"],
                   ms[n] / ms["qt"], (n in goal) ? goal[n] : "-"
        }
    }' "$work/times.csv"

peak=0
for _ in 1 2 3 4 5; do
    kib=$(/usr/bin/time -f %M "$tessel" info "$design" 2>&1 >/dev/null | tail -1)
    [ "$kib" -gt "$peak" ] && peak=$kib
done
awk -v kib="$peak" 'BEGIN { printf "Peak memory of tessel info: %.1f MiB (goal 12 MiB)\n", kib / 1024 }'

if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && [ -x "$stage/bin/tesseltool" ]; then
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
    until [ -s "$work/display" ]; do sleep 0.05; done
    export DISPLAY=":$(cat "$work/display")" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
        XDG_RUNTIME_DIR="$work/runtime" TESSEL_USER_SETTINGS_DIR="$work/config" \
        TESSEL_SYSTEM_SETTINGS_DIR="$work/system"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$TESSEL_SYSTEM_SETTINGS_DIR"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    times=()
    for _ in 1 2 3 4 5 6; do
        start=$(date +%s%N)
        "$stage/bin/tesseltool" >"$work/window.log" 2>&1 &
        program=$!
        until xdotool search --onlyvisible --class TesselTool >/dev/null 2>&1; do
            kill -0 "$program" 2>/dev/null || { echo "TesselTool ended without a window:" >&2; cat "$work/window.log" >&2; exit 1; }
        done
        times+=($((($(date +%s%N) - start) / 1000000)))
        kill "$program"
        wait "$program" 2>/dev/null || true
    done
    # The first start writes the user's settings; the others show what a user sees every day.
    printf '%s\n' "${times[@]:1}" | sort -n |
        awk '{ t[NR] = $1 } END { printf "TesselTool window shown after start: %d ms median of %d (goal 250 ms)\n", t[int((NR + 1) / 2)], NR }'
fi

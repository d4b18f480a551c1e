#!/usr/bin/env bash
# Builds and stages TesselTool, then starts it from build/stage/bin/ with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh" >&2
program="$root/build/stage/bin/TesselTool"
[ -x "$program" ] || program="$root/build/stage/bin/tessel"
exec "$program" "$@"

#!/usr/bin/env bash
# Builds and stages the optimised build in build-release/, then starts TesselTool from its stage
# (bin/tesseltool) with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh" release >&2
exec "$root/build-release/stage/bin/tesseltool" "$@"

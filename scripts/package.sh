#!/usr/bin/env bash
# Builds the release build and makes its Debian package: build-release/tesseltool_<version>_<arch>.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The data the build makes (built-in designs, catalogues) carries the date of the last commit, so
# that two packages of the same source hold the same data.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)}
export SOURCE_DATE_EPOCH
rm -f "$root/build-release/data/collection/collection.stamp"
"$root/scripts/build.sh" release
cd "$root/build-release"
rm -f tesseltool_*.deb
cpack -G DEB
ls "$root"/build-release/tesseltool_*.deb

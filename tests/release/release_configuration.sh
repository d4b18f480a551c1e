#!/usr/bin/env bash
# Configures the release build as scripts/run.sh does (the "release" preset) into a throwaway
# folder and fails when any compile or link line of it names a sanitizer.
set -euo pipefail
source_dir=$1
binary_dir=$2
rm -rf "$binary_dir"
(cd "$source_dir" && cmake --preset release -B "$binary_dir" >/dev/null)
lines=$(grep -hoE -- '-fsanitize[^ ]*|lib[a-z]*san\.so[^ ]*' \
    "$binary_dir/compile_commands.json" "$binary_dir/build.ninja" | sort -u || true)
programs=$(grep -c '^build stage/' "$binary_dir/build.ninja" || true)
rm -rf "$binary_dir"
if [ -n "$lines" ]; then
    echo "the release build is configured with a sanitizer: $lines"
    exit 1
fi
echo "the release build names no sanitizer ($programs staged outputs)"
[ "$programs" -gt 0 ]

#!/usr/bin/env bash
# Whether the programs and libraries of a staged tree carry a sanitizer runtime:
#   sanitizer_runtime.sh none STAGE     fails when any ELF file under STAGE carries one; exits 77
#                                       (skipped) when STAGE was not built
#   sanitizer_runtime.sh some FILE      fails unless FILE carries one (the check's own control)
set -euo pipefail

# Prints why FILE carries a sanitizer runtime (a library it needs, or the runtime's entry points
# linked in), or nothing.
sanitizer_in() {
    readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(lib[a-z]*san[^]]*\)\].*/needs \1/p'
    nm -D "$1" 2>/dev/null | grep -m1 -oE '__(asan|ubsan|tsan|lsan|msan)_[A-Za-z_]+' |
        sed 's/^/calls /' || true
}

is_elf() { [ "$(head -c4 "$1" | od -An -c | tr -d ' ')" = '177ELF' ]; }

case "${1:-}" in
    none)
        stage=$2
        if [ ! -d "$stage" ]; then
            echo "no release build staged at $stage (scripts/run.sh makes it): skipped"
            exit 77
        fi
        found=0 checked=0
        while IFS= read -r -d '' f; do
            is_elf "$f" || continue
            checked=$((checked + 1))
            why=$(sanitizer_in "$f")
            if [ -n "$why" ]; then
                echo "$f: $why"
                found=1
            fi
        done < <(find "$stage" -type f -print0)
        echo "$checked programs and libraries checked under $stage"
        [ "$checked" -gt 0 ] && [ "$found" -eq 0 ]
        ;;
    some)
        why=$(sanitizer_in "$2")
        echo "$2: ${why:-no sanitizer runtime}"
        [ -n "$why" ]
        ;;
    *)
        echo "usage: sanitizer_runtime.sh none STAGE | some FILE" >&2
        exit 2
        ;;
esac

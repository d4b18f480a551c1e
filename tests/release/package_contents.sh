#!/usr/bin/env bash
# Unpacks the Debian package that scripts/package.sh made into a throwaway root and checks what it
# holds: exactly the release build's staged tree under /usr, nothing else, no sanitizer runtime,
# and commands that run from the unpacked bin/ and find their data from their own location.
#   package_contents.sh RELEASE_BUILD WORK_DIR     exits 77 (skipped) when there is no package
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
release=$1 work=$2
packages=("$release"/tesseltool_*.deb)
if [ ! -f "${packages[0]}" ]; then
    echo "no package in $release (scripts/package.sh makes it): skipped"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work/root"
dpkg-deb -x "${packages[0]}" "$work/root"
failed=0
fail() { echo "$*"; failed=1; }

[ "$(ls "$work/root")" = usr ] || fail "the package holds more than /usr: $(ls "$work/root")"
[ "$(ls "$work/root/usr" | tr '\n' ' ')" = "bin lib share " ] ||
    fail "/usr holds more than bin, lib and share: $(ls "$work/root/usr" | tr '\n' ' ')"
(cd "$work/root/usr" && find . -mindepth 1 | sort) >"$work/packaged"
(cd "$release/stage" && find . -mindepth 1 | sort) >"$work/staged"
diff "$work/staged" "$work/packaged" >"$work/difference" ||
    fail "the package differs from the staged tree (< staged only, > packaged only):
$(cat "$work/difference")"
for command in tesseltool tessel tesseltool-modelpicker tesseltool-settingsreset; do
    link="$work/root/usr/bin/$command"
    [ -L "$link" ] && [ -x "$link" ] || fail "usr/bin/$command is not a link to a program"
done
for path in share/doc/tesseltool/copyright share/doc/tesseltool/changelog.gz \
    share/man/man1/tessel.1.gz share/metainfo/org.tesseltool.TesselTool.metainfo.xml \
    share/applications/tesseltool.desktop share/icons/hicolor/48x48/apps/tesseltool.png \
    share/mime/packages/tesseltool.xml share/thumbnailers/tesseltool.thumbnailer \
    lib/tesseltool/DataFiles/DesignCatalog.pdf; do
    [ -f "$work/root/usr/$path" ] || fail "missing: /usr/$path"
done
bash "$here/sanitizer_runtime.sh" none "$work/root" >/dev/null ||
    fail "$(bash "$here/sanitizer_runtime.sh" none "$work/root")"

# Run from the unpacked root: the tool finds its built-in designs beside its own folder.
tessel="$work/root/usr/bin/tessel"
"$tessel" --version | grep -qx "tessel [0-9.]*" || fail "tessel --version: $("$tessel" --version 2>&1)"
"$tessel" layout --width 1000 --height 1000 --out "$work/quilt.tly" >/dev/null ||
    fail "tessel layout from the unpacked package failed"
QT_QPA_PLATFORM=offscreen "$tessel" thumbnail "$work/quilt.tly" "$work/quilt.png" --size 64 ||
    fail "tessel thumbnail from the unpacked package failed"

[ "$failed" -eq 0 ] && echo "$(wc -l <"$work/packaged") paths packaged as staged" && rm -rf "$work"
exit "$failed"

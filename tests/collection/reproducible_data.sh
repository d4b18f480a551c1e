#!/usr/bin/env bash
# Makes the data of the build twice, as the build does, with SOURCE_DATE_EPOCH set: the built-in
# designs, the thread charts and the design catalogues must come out byte for byte the same, and
# carry the date that SOURCE_DATE_EPOCH names rather than the time of the build.
#   reproducible_data.sh MAKE_COLLECTION MAKE_CHARTS TESSEL WORK_DIR
set -euo pipefail
make_collection=$1 make_charts=$2 tessel=$3 work=$4
export SOURCE_DATE_EPOCH=86400 # 2 January 1970, 00:00:00 UTC
rm -rf "$work"
for build in first second; do
    tree="$work/$build"
    "$make_collection" "$tree"
    mkdir -p "$tree/DataFiles"
    "$make_charts" "$tree/DataFiles"
    for collection in "Design Collection" "Design Collection(180x180)"; do
        "$tessel" catalogue "$tree/$collection" "$tree/DataFiles/$collection.pdf"
    done
done
diff -r "$work/first" "$work/second"
grep -q '/CreationDate (D:19700102000000Z)' "$work/first/DataFiles/Design Collection.pdf" ||
    { echo "the catalogue does not carry the SOURCE_DATE_EPOCH date"; exit 1; }
grep -q 19700102000000 "$work/first/Design Collection/Tessel designs/165x135.qst" ||
    { echo "the built-in design does not carry the SOURCE_DATE_EPOCH date"; exit 1; }
echo "$(find "$work/first" -type f | wc -l) files made alike twice"
rm -rf "$work"

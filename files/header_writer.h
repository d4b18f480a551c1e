// The 116-byte header of QST, QST+ and long-form edit-record blobs, the extents every header
// records, and the stitches with their padding.
#pragma once

#include "files/byte_io.h"
#include "model/design_tree/emb_data.h"
#include "model/geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

struct tagLongHeader {
    std::int32_t stitchOffset = 0;
    std::int32_t version = 0;
    std::string dateStamp;
    std::int32_t colors = 0;
    std::int32_t records = 0;
    std::int32_t hoopCode = 0;
    RECT extents;  // left, up, right, down, none negative
};

// How far the design's stitches reach from the design origin, by its cached extents about its
// position; each raised to 0 when negative.
RECT ExtentsFromOrigin(const CEmbData& design);
// The extents of the element with no transform, as edit-record blobs record them.
RECT PlainExtents(const CEmbData& element);

// Offsets 52 to 115: the margins to the 110 mm, 50 mm and 140 x 200 mm areas (the last twice).
std::vector<std::int32_t> HeaderMargins(const RECT& extents);

void WriteLongHeader(CByteWriter& out, const tagLongHeader& header);
// The stitch data offset + 2 x records, then padding to a multiple of 4.
void WriteStitches(CByteWriter& out, const std::vector<tagStatchData>& records);
// The position right after the padded stitches.
std::int64_t PaddedStitchEnd(std::int64_t stitchOffset, std::size_t records);

}  // namespace tessel

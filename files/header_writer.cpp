/*
 * Works out the extents and margins that headers record, and writes the long header and the
 * stitches. Extents are distances from the origin in four directions, raised to 0 where negative,
 * and WriteLongHeader derives the margins from them itself.
 */
#include "files/header_writer.h"

#include <algorithm>

namespace tessel {
namespace {

RECT NotNegative(const RECT& e) {
    return {std::max(e.left, 0), std::max(e.top, 0), std::max(e.right, 0), std::max(e.bottom, 0)};
}

// One negative margin means the design does not fit the area, so the whole group becomes -1. A
// left extent of 600 turns the 550 group into -1s, yet leaves 100 in the 700 group; a margin of
// exactly 0 still fits.
void AppendGroup(std::vector<std::int32_t>* out, std::int32_t a, std::int32_t b, std::int32_t c,
                 std::int32_t d) {
    const bool anyNegative = a < 0 || b < 0 || c < 0 || d < 0;
    for (std::int32_t v : {a, b, c, d}) out->push_back(anyNegative ? -1 : v);
}

}  // namespace

RECT ExtentsFromOrigin(const CEmbData& design) {
    const RECT cached = design.boundsDirty ? design.GetExtents(design.angle, design.mirrorH,
                                                               design.mirrorV, design.scale)
                                           : design.extents;
    // The position shifts reach from one side to the other: with left and right both 300 and p.x
    // 100, left becomes 200 and right 400.
    const POINT p = design.GetPositionPoint();
    return NotNegative(
        {cached.left - p.x, p.y + cached.top, p.x + cached.right, cached.bottom - p.y});
}

RECT PlainExtents(const CEmbData& element) {
    return NotNegative(element.GetExtents(0, false, false, 100));
}

std::vector<std::int32_t> HeaderMargins(const RECT& e) {
    if (e.IsAllZero()) return std::vector<std::int32_t>(16, -1);
    std::vector<std::int32_t> out;
    AppendGroup(&out, 550 - e.left, 550 - e.top, 550 - e.right, 550 - e.bottom);
    AppendGroup(&out, 250 - e.left, 250 - e.top, 250 - e.right, 250 - e.bottom);
    for (int twice = 0; twice < 2; ++twice) {
        AppendGroup(&out, 700 - e.left, 1000 - e.top, 700 - e.right, 1000 - e.bottom);
    }
    return out;
}

void WriteLongHeader(CByteWriter& out, const tagLongHeader& h) {
    out.Int32(h.stitchOffset);
    out.Int32(h.version);
    // dateStamp must hold at least 14 characters, since 14 bytes are taken whatever its length.
    out.Bytes(h.dateStamp.data(), 14);
    out.Zeros(2);
    out.Int32(h.colors);
    out.Int32(h.records);
    out.Int32(h.hoopCode);
    for (std::int32_t v : {h.extents.left, h.extents.top, h.extents.right, h.extents.bottom}) {
        out.Int32(v);
    }
    for (std::int32_t v : HeaderMargins(h.extents)) out.Int32(v);
}

void WriteStitches(CByteWriter& out, const std::vector<tagStatchData>& records) {
    // The records go out as raw memory, so their size must equal the two bytes each takes in the
    // file.
    static_assert(sizeof(tagStatchData) == 2);
    out.Bytes(records.data(), records.size() * sizeof(tagStatchData));
    out.PadToFour();
}

// Agrees with the padding when stitchOffset is a multiple of 4: from 116, both 3 and 4 records end
// at 124.
std::int64_t PaddedStitchEnd(std::int64_t stitchOffset, std::size_t records) {
    return stitchOffset + 2 * std::int64_t(records) + (records % 2 != 0 ? 2 : 0);
}

}  // namespace tessel

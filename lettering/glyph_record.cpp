/*
 * Decodes the little-endian cell metrics and flags from a glyph record's fixed header, refusing
 * null data or fewer than 56 bytes first so that no field read leaves the record.
 */
#include "lettering/glyph_record.h"

#include "lettering/little_endian.h"

namespace tessel {

bool ReadGlyphHeader(const tagGlyphRecord& glyph, tagGlyphHeader* out) {
    if (glyph.data == nullptr || glyph.length < tagGlyphHeader::kProgramOffset) return false;
    const std::uint8_t* p = glyph.data;
    out->advance = ReadInt16(p + 34);
    out->leftExtent = ReadInt16(p + 36);
    out->rightExtent = ReadInt16(p + 38);
    out->height = ReadInt16(p + 40);
    out->splitHeight = ReadInt16(p + 42);
    out->depth = ReadInt16(p + 44);
    out->flags = ReadUInt16(p + 48);
    return true;
}

}  // namespace tessel

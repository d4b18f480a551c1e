// One character of a lettering element: how it is spaced and sized, and its glyph record.
#pragma once

#include "lettering/glyph_record.h"

#include <cstdint>
#include <vector>

namespace tessel {

class CEmbCompChar {
public:
    CEmbCompChar() = default;
    CEmbCompChar(const CEmbCompChar&) = default;
    CEmbCompChar& operator=(const CEmbCompChar&) = default;
    virtual ~CEmbCompChar() = default;

    tagGlyphRecord GlyphRecord() const { return {glyph.data(), glyph.size()}; }

    std::int32_t extraAdvance = 10;
    std::int32_t size = 100;  // percent
    // Each character owns its own copy of the record's bytes.
    std::vector<std::uint8_t> glyph;
};

}  // namespace tessel

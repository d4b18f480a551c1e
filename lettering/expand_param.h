// What one run of the stitch expansion is given: the text's glyphs and every layout value.
#pragma once

#include "lettering/glyph_record.h"
#include "lettering/lettering_layout.h"

#include <array>
#include <cstdint>

namespace tessel {

struct tagExpandLine {
    int count = 0;
    std::array<tagGlyphRecord, kMaxLineGlyphs> glyphs{};
    // Size percentage of each glyph; 100 is as designed.
    std::array<double, kMaxLineGlyphs> sizes{};
};

struct tagExpandParam {
    std::uint32_t layoutType = 1;
    double lineGap = 0;
    double arcRadius = 0;
    double baseAngle = 0;
    double spacing = 0;
    // Per glyph of the first line; glyphs of the second line get none.
    std::array<double, kMaxLineGlyphs> extraAdvance{};
    double horizontalScale = 1;
    double verticalScale = 1;
    std::int32_t directionX = 1;
    std::int32_t directionY = 0;
    double satinSpacing = 4.0;
    tagExpandLine firstLine;
    bool hasSecondLine = false;
    tagExpandLine secondLine;
};

}  // namespace tessel

// The glyph record: a character's cell metrics and its path program, carried by design files.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessel {

// A glyph record as the expansion sees it: bytes it reads but does not own.
struct tagGlyphRecord {
    const std::uint8_t* data = nullptr;
    std::size_t length = 0;
};

// The header fields the expansion uses; the rest of the first 56 bytes belongs to the font.
struct tagGlyphHeader {
    static constexpr std::size_t kProgramOffset = 56;

    std::int16_t advance = 0;
    std::int16_t leftExtent = 0;
    std::int16_t rightExtent = 0;
    std::int16_t height = 0;
    std::int16_t splitHeight = 0;
    std::int16_t depth = 0;
    std::uint16_t flags = 0;

    int Kind() const { return flags & 0x0f; }
    // Blank characters have no cell of their own and get no extra spacing after them.
    bool IsBlank() const { return Kind() == 14 || Kind() == 15; }
    // Otherwise every coordinate of the program is one unsigned byte.
    bool HasWordCoordinates() const { return (flags & 0xf0) != 0; }
};

// The command words of a glyph program. Any word whose high byte is not 0xFF starts a point.
enum GlyphCommand : std::uint16_t {
    kGlyphMove = 0xFF01,
    kGlyphColorChange = 0xFF10,
    kGlyphRun = 0xFF20,
    kGlyphSatin = 0xFF21,
    kGlyphArcRun = 0xFF30,
    kGlyphArcSatin = 0xFF31,
    kGlyphSingleStitch = 0xFF50,
    kGlyphLeadIn = 0xFF60,
    kGlyphLeadInEnd = 0xFF61,
    kGlyphLeadOut = 0xFF70,
    kGlyphLeadOutEnd = 0xFF71,
    kGlyphSplitOn = 0xFF80,
    kGlyphSplitOff = 0xFF81,
    kGlyphNotVertical = 0xFF90,
    kGlyphNotVerticalEnd = 0xFF91,
    kGlyphVerticalOnly = 0xFFA0,
    kGlyphVerticalOnlyEnd = 0xFFA1,
    kGlyphNewReference = 0xFFF0,
    kGlyphEnd = 0xFFFF,
};

// False when the record is too short to hold its header.
bool ReadGlyphHeader(const tagGlyphRecord& glyph, tagGlyphHeader* out);

}  // namespace tessel

// Reading a glyph program word by word without ever leaving its record.
#pragma once

#include "lettering/glyph_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tessel {

// Thrown when a program cannot be read: it runs past the end of its record or starts with data.
struct CMalformedGlyph {};

class CGlyphReader {
public:
    CGlyphReader(const tagGlyphRecord& glyph, bool wordCoordinates)
        : data(glyph.data), length(glyph.length), wordCoordinates(wordCoordinates) {}

    // A word whose high byte is 0xFF is a command; any other word starts a point.
    static constexpr bool IsCommandWord(std::uint16_t word) { return (word >> 8) == 0xFF; }

    std::uint16_t PeekWord() const;
    std::uint16_t ReadWord();
    std::int16_t ReadInt16Value();
    // One coordinate in the glyph's width: an unsigned byte or a signed word.
    int ReadCoordinate();
    // Skips past the next occurrence of the word, scanning word by word.
    void SkipPast(std::uint16_t word);
    // Where reading would go on after the next occurrence of the word from an offset; none when
    // the record ends first.
    std::optional<std::size_t> PositionPast(std::size_t from, std::uint16_t word) const;

    // The word at an offset of its own, for looking ahead; none past the end.
    std::optional<std::uint16_t> WordAt(std::size_t at) const;
    std::optional<int> CoordinateAt(std::size_t at) const;
    std::size_t CoordinateWidth() const { return wordCoordinates ? 2 : 1; }

    std::size_t Position() const { return position; }
    void Seek(std::size_t at) { position = at; }

private:
    void Need(std::size_t count) const;

    const std::uint8_t* data;
    std::size_t length;
    bool wordCoordinates;
    std::size_t position = tagGlyphHeader::kProgramOffset;
};

}  // namespace tessel

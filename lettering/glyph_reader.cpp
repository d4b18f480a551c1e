/*
 * Reads a glyph program within its bounds: the Read methods and SkipPast move the position and
 * throw CMalformedGlyph when data runs out, while the methods given an offset move nothing and
 * return an empty value instead.
 */
#include "lettering/glyph_reader.h"

#include "lettering/little_endian.h"

namespace tessel {

void CGlyphReader::Need(std::size_t count) const {
    // Testing position first keeps the unsigned subtraction from wrapping.
    if (position > length || length - position < count) throw CMalformedGlyph{};
}

std::uint16_t CGlyphReader::PeekWord() const {
    Need(2);
    return ReadUInt16(data + position);
}

std::uint16_t CGlyphReader::ReadWord() {
    const std::uint16_t word = PeekWord();
    position += 2;
    return word;
}

std::int16_t CGlyphReader::ReadInt16Value() { return std::int16_t(ReadWord()); }

// Word coordinates are signed; byte ones run from 0 to 255.
int CGlyphReader::ReadCoordinate() {
    if (wordCoordinates) return ReadInt16Value();
    Need(1);
    return data[position++];
}

void CGlyphReader::SkipPast(std::uint16_t word) {
    const auto past = PositionPast(position, word);
    if (!past) throw CMalformedGlyph{};
    position = *past;
}

std::optional<std::size_t> CGlyphReader::PositionPast(std::size_t from, std::uint16_t word) const {
    // Moves in whole words from the starting offset, so a match an odd number of bytes away is not
    // found.
    for (std::size_t at = from; at <= length && length - at >= 2; at += 2) {
        if (ReadUInt16(data + at) == word) return at + 2;
    }
    return std::nullopt;
}

std::optional<std::uint16_t> CGlyphReader::WordAt(std::size_t at) const {
    if (at > length || length - at < 2) return std::nullopt;
    return ReadUInt16(data + at);
}

std::optional<int> CGlyphReader::CoordinateAt(std::size_t at) const {
    if (!wordCoordinates) {
        if (at >= length) return std::nullopt;
        return data[at];
    }
    const auto word = WordAt(at);
    if (!word) return std::nullopt;
    return std::int16_t(*word);
}

}  // namespace tessel

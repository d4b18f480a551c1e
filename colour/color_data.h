// The 40-byte colour record shared by layers, thread charts and the custom colour file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessel {

// A colour value with red in the low byte; the high byte is free (a colour record keeps the brand
// there).
using COLORREF = std::uint32_t;

constexpr COLORREF MakeColorRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return COLORREF(red) | (COLORREF(green) << 8) | (COLORREF(blue) << 16);
}
constexpr std::uint8_t RedOf(COLORREF c) { return std::uint8_t(c & 0xff); }
constexpr std::uint8_t GreenOf(COLORREF c) { return std::uint8_t((c >> 8) & 0xff); }
constexpr std::uint8_t BlueOf(COLORREF c) { return std::uint8_t((c >> 16) & 0xff); }

struct tagColorData {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t brand = 0;  // row of the thread brand table
    std::int32_t threadNumber = 0;
    // Single-byte text (Windows-1252), NUL-terminated; the bytes after the text are zero.
    char name[32] = {};

    COLORREF Color() const { return MakeColorRef(red, green, blue); }
    bool operator==(const tagColorData&) const = default;
};

// The natural layout is the stored one: no padding anywhere.
static_assert(sizeof(tagColorData) == 40, "the colour record is stored byte for byte in files");
static_assert(offsetof(tagColorData, threadNumber) == 4 && offsetof(tagColorData, name) == 8);

}  // namespace tessel

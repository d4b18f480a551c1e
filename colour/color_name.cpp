// Reading and setting the single-byte name of a colour record.
#include "colour/color_name.h"

#include "colour/windows1252.h"

#include <algorithm>
#include <cstring>

namespace tessel {

std::string_view ColorNameBytes(const tagColorData& color) {
    const std::string_view field(color.name, sizeof color.name);
    // When no zero byte is found, find gives npos and substr keeps all 32 bytes. The result points
    // into the record, so it must not outlive it.
    return field.substr(0, field.find('\0'));
}

std::string ColorNameUtf8(const tagColorData& color) {
    return Windows1252ToUtf8(ColorNameBytes(color));
}

void SetColorName(tagColorData& color, std::string_view windows1252) {
    const std::string_view text = windows1252.substr(0, windows1252.find('\0'));
    const std::size_t length = std::min(text.size(), kColorNameMaxBytes);
    // Clearing the whole field first keeps the tail of a longer old name out of record
    // comparisons. The text must therefore not view this record's own name.
    std::memset(color.name, 0, sizeof color.name);
    std::copy_n(text.data(), length, color.name);
}

void SetColorNameUtf8(tagColorData& color, std::string_view utf8) {
    // The 30-byte limit applies after conversion, so an accented letter counts as one byte, not
    // two.
    SetColorName(color, Utf8ToWindows1252(utf8));
}

}  // namespace tessel

// Conversion between the single-byte text of colour names and chart files and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tessel {

// Every byte maps to one character; the five bytes without a character in the code page
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value.
std::string Windows1252ToUtf8(std::string_view bytes);

// A character the code page cannot hold, and each byte of a malformed UTF-8 sequence, becomes '?'.
std::string Utf8ToWindows1252(std::string_view utf8);

}  // namespace tessel

// Reading and setting the single-byte name of a colour record.
#pragma once

#include "colour/color_data.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tessel {

// A stored name holds at most this many bytes, so at least two zero bytes always follow it.
constexpr std::size_t kColorNameMaxBytes = 30;

// The name's bytes up to its first zero byte; never beyond the 32-byte field, even when a record
// read from outside holds no zero byte.
std::string_view ColorNameBytes(const tagColorData& color);
std::string ColorNameUtf8(const tagColorData& color);

// Stores single-byte text cut at its first zero byte and to kColorNameMaxBytes; the rest of the
// field is zeroed.
void SetColorName(tagColorData& color, std::string_view windows1252);
void SetColorNameUtf8(tagColorData& color, std::string_view utf8);

}  // namespace tessel

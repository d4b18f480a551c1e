// Little-endian values in byte buffers, the byte order of glyph and compound records.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace tessel {

// The readers take a pointer the caller has already checked to hold the whole value.
inline std::uint16_t ReadUInt16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
inline std::int16_t ReadInt16(const std::uint8_t* p) { return std::int16_t(ReadUInt16(p)); }
inline std::int32_t ReadInt32(const std::uint8_t* p) {
    return std::int32_t(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                        (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24));
}
inline double ReadDouble(const std::uint8_t* p) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
    return std::bit_cast<double>(bits);
}

inline void AppendInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = std::uint32_t(value);
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(bits >> (8 * i)));
}
inline void AppendDouble(std::vector<std::uint8_t>& out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) out.push_back(std::uint8_t(bits >> (8 * i)));
}

}  // namespace tessel

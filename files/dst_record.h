// The 3-byte stitch record of DST files: each axis in balanced ternary (digits of 1, 3, 9, 27 and
// 81, so -121..121), spread over the three bytes, with the jump and colour-change flags in the
// third byte.
#pragma once

#include "files/exchange_stream.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tessel {

constexpr int kDstReach = 121;
constexpr std::size_t kDstRecordSize = 3;
constexpr std::size_t kDstHeaderSize = 512;
// The text header opens with the label field.
constexpr std::string_view kDstLabelField = "LA:";

// Bytes that begin as a DST does: a whole header, opened by its label field. Nothing else in the
// format marks it.
inline bool StartsAsDst(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kDstHeaderSize &&
           std::equal(kDstLabelField.begin(), kDstLabelField.end(), bytes.begin());
}

// Where each digit of each axis sits: the byte, and the bits of its + and - values.
struct tagDstDigit {
    int weight;
    std::uint8_t byte;
    std::uint8_t plusX, minusX, plusY, minusY;
};
constexpr std::array<tagDstDigit, 5> kDstDigits{{
    {1, 0, 0x01, 0x02, 0x80, 0x40},
    {9, 0, 0x04, 0x08, 0x20, 0x10},
    {3, 1, 0x01, 0x02, 0x80, 0x40},
    {27, 1, 0x04, 0x08, 0x20, 0x10},
    {81, 2, 0x04, 0x08, 0x20, 0x10},
}};

constexpr std::uint8_t kDstJumpFlag = 0x80;
constexpr std::uint8_t kDstColorChangeFlag = 0x40;
// Set in the third byte of every record.
constexpr std::uint8_t kDstSyncBits = 0x03;
// The end record sets both flags and both y digits of 81, which cancel.
constexpr std::uint8_t kDstEndByte = 0xF3;

// The bits of each value of one axis, all three bytes in one word (byte 0 lowest).
struct tagDstAxisBits {
    std::uint32_t x[2 * kDstReach + 1];
    std::uint32_t y[2 * kDstReach + 1];
};

constexpr tagDstAxisBits MakeDstAxisBits() {
    tagDstAxisBits t{};
    for (int v = -kDstReach; v <= kDstReach; ++v) {
        std::uint32_t x = 0, y = 0;
        int rest = v;
        // Balanced ternary from the smallest digit up: a remainder of 2 is a digit of -1.
        for (int weight = 1; weight <= 81; weight *= 3) {
            int digit = ((rest % 3) + 3) % 3;
            if (digit == 2) digit = -1;
            rest = (rest - digit) / 3;
            if (digit == 0) continue;
            for (const tagDstDigit& d : kDstDigits) {
                if (d.weight != weight) continue;
                const unsigned shift = 8u * d.byte;
                x |= std::uint32_t(digit > 0 ? d.plusX : d.minusX) << shift;
                y |= std::uint32_t(digit > 0 ? d.plusY : d.minusY) << shift;
            }
        }
        t.x[v + kDstReach] = x;
        t.y[v + kDstReach] = y;
    }
    return t;
}

inline constexpr tagDstAxisBits kDstAxisBits = MakeDstAxisBits();

// Writes the record of the move (dx, dy), both within kDstReach, with the flags of kind.
inline void EncodeDstRecord(tagExchangeRecord::Kind kind, int dx, int dy, std::uint8_t* out) {
    if (kind == tagExchangeRecord::kEnd) {
        out[0] = out[1] = 0;
        out[2] = kDstEndByte;
        return;
    }
    const std::uint32_t bits = kDstAxisBits.x[dx + kDstReach] | kDstAxisBits.y[dy + kDstReach];
    std::uint8_t flags = kDstSyncBits;
    if (kind == tagExchangeRecord::kJump) flags |= kDstJumpFlag;
    if (kind == tagExchangeRecord::kColorChange) flags |= kDstJumpFlag | kDstColorChangeFlag;
    out[0] = std::uint8_t(bits);
    out[1] = std::uint8_t(bits >> 8);
    out[2] = std::uint8_t(bits >> 16) | flags;
}

// What each byte value adds to dx and dy, per byte position.
struct tagDstDecodeTables {
    std::int8_t dx[3][256];
    std::int8_t dy[3][256];
};

constexpr tagDstDecodeTables MakeDstDecodeTables() {
    tagDstDecodeTables t{};
    for (int value = 0; value < 256; ++value) {
        auto sum = [value](const tagDstDigit& d, std::uint8_t plus, std::uint8_t minus) {
            return ((value & plus) ? d.weight : 0) - ((value & minus) ? d.weight : 0);
        };
        for (const tagDstDigit& d : kDstDigits) {
            t.dx[d.byte][value] = std::int8_t(t.dx[d.byte][value] + sum(d, d.plusX, d.minusX));
            t.dy[d.byte][value] = std::int8_t(t.dy[d.byte][value] + sum(d, d.plusY, d.minusY));
        }
    }
    return t;
}

inline constexpr tagDstDecodeTables kDstDecodeTables = MakeDstDecodeTables();

inline tagExchangeRecord DecodeDstRecord(const std::uint8_t* b) {
    const tagDstDecodeTables& t = kDstDecodeTables;
    if ((b[2] & 0xF0) == 0xF0) return {tagExchangeRecord::kEnd, 0, 0};
    const int dx = t.dx[0][b[0]] + t.dx[1][b[1]] + t.dx[2][b[2]];
    const int dy = t.dy[0][b[0]] + t.dy[1][b[1]] + t.dy[2][b[2]];
    if (b[2] & kDstColorChangeFlag) return {tagExchangeRecord::kColorChange, dx, dy};
    if (b[2] & kDstJumpFlag) return {tagExchangeRecord::kJump, dx, dy};
    return {tagExchangeRecord::kStitch, dx, dy};
}

}  // namespace tessel

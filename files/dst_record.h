// The 3-byte stitch record of DST files: each axis in balanced ternary (digits of 1, 3, 9, 27 and
// 81, so -121..121), spread over the three bytes, with the jump and colour-change flags in the
// third byte.
#pragma once

#include "files/exchange_stream.h"

#include <array>
#include <cstdint>

namespace tessel {

constexpr int kDstReach = 121;
constexpr std::size_t kDstRecordSize = 3;
constexpr std::size_t kDstHeaderSize = 512;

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

struct tagDstBytes {
    std::uint8_t b[3];
};

// The record of the move (dx, dy), both within kDstReach, with the flags of kind.
tagDstBytes EncodeDstRecord(tagExchangeRecord::Kind kind, int dx, int dy);

// What each byte value adds to dx and dy, per byte position.
struct tagDstDecodeTables {
    std::int8_t dx[3][256];
    std::int8_t dy[3][256];
};
const tagDstDecodeTables& DstDecodeTables();

inline tagExchangeRecord DecodeDstRecord(const std::uint8_t* b) {
    const tagDstDecodeTables& t = DstDecodeTables();
    if ((b[2] & 0xF0) == 0xF0) return {tagExchangeRecord::kEnd, 0, 0};
    const int dx = t.dx[0][b[0]] + t.dx[1][b[1]] + t.dx[2][b[2]];
    const int dy = t.dy[0][b[0]] + t.dy[1][b[1]] + t.dy[2][b[2]];
    if (b[2] & kDstColorChangeFlag) return {tagExchangeRecord::kColorChange, dx, dy};
    if (b[2] & kDstJumpFlag) return {tagExchangeRecord::kJump, dx, dy};
    return {tagExchangeRecord::kStitch, dx, dy};
}

}  // namespace tessel

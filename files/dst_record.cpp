/*
 * Translates between moves and the bits of 3-byte records through tables in both directions.
 * Encoding looks up the bits for dx and dy in tables made at compile time, joins them and adds the
 * flags. Decoding tables give the share of each byte value in each position, so a move is the sum
 * of three lookups per axis. Both come from kDstDigits, which keeps them in agreement.
 */
#include "files/dst_record.h"

namespace tessel {
namespace {

// The bits of value in one axis, all three bytes in one word (byte 0 lowest).
struct tagAxisBits {
    // Indexed by the value plus kDstReach, so that the most negative move sits at 0.
    std::uint32_t x[2 * kDstReach + 1];
    std::uint32_t y[2 * kDstReach + 1];
};

constexpr tagAxisBits MakeAxisBits() {
    tagAxisBits t{};
    for (int v = -kDstReach; v <= kDstReach; ++v) {
        std::uint32_t x = 0, y = 0;
        int rest = v;
        // Balanced ternary from the smallest digit up: a remainder of 2 is a digit of -1.
        for (int weight = 1; weight <= 81; weight *= 3) {
            // The remainder of a negative number is negative in C++, so 3 is added: -1 gives 2,
            // and then the digit -1.
            int digit = ((rest % 3) + 3) % 3;
            if (digit == 2) digit = -1;
            // Taking the digit off first makes the division exact. For 5 the digits are -1, -1 and
            // 1, which is 9 - 3 - 1.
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

constexpr tagAxisBits kAxisBits = MakeAxisBits();

tagDstDecodeTables MakeDecodeTables() {
    tagDstDecodeTables t{};
    for (int value = 0; value < 256; ++value) {
        for (const tagDstDigit& d : kDstDigits) {
            auto has = [value](std::uint8_t bit) { return (value & bit) != 0; };
            // Adds up over all digits that share this byte; a value with both the plus and the
            // minus bit of a digit gets 0 from it.
            t.dx[d.byte][value] = std::int8_t(t.dx[d.byte][value] + (has(d.plusX) ? d.weight : 0) -
                                              (has(d.minusX) ? d.weight : 0));
            t.dy[d.byte][value] = std::int8_t(t.dy[d.byte][value] + (has(d.plusY) ? d.weight : 0) -
                                              (has(d.minusY) ? d.weight : 0));
        }
    }
    return t;
}

}  // namespace

const tagDstDecodeTables& DstDecodeTables() {
    // Built on the first call and shared by all later ones.
    static const tagDstDecodeTables tables = MakeDecodeTables();
    return tables;
}

// Both dx and dy must lie within kDstReach of zero, as they index the tables without a check; an
// end record ignores them.
tagDstBytes EncodeDstRecord(tagExchangeRecord::Kind kind, int dx, int dy) {
    if (kind == tagExchangeRecord::kEnd) return {{0, 0, kDstEndByte}};
    const std::uint32_t bits = kAxisBits.x[dx + kDstReach] | kAxisBits.y[dy + kDstReach];
    std::uint8_t flags = kDstSyncBits;
    if (kind == tagExchangeRecord::kJump) flags |= kDstJumpFlag;
    // A colour change carries the jump flag too, so that flag alone does not identify a jump.
    if (kind == tagExchangeRecord::kColorChange) flags |= kDstJumpFlag | kDstColorChangeFlag;
    return {{std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t((bits >> 16) | flags)}};
}

}  // namespace tessel

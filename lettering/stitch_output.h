// The expansion's output: byte pairs in one fixed buffer that never grows.
#pragma once

#include "model/stitch_stream/stitch_record.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tessel {

// The escape that separates two glyphs; followed by a zero pair.
constexpr std::uint8_t kGlyphBoundary = 0x03;

class CStitchOutput {
public:
    static constexpr std::size_t kCapacity = 409600;

    // A buffer of the full capacity, empty; false when it cannot be had.
    bool Allocate();

    // A pair that does not fit is dropped and remembered; writing goes on so that the caller
    // learns of the overflow only at the end. Once overflowed, every later pair is dropped too.
    void Pair(std::uint8_t first, std::uint8_t second) {
        // Written here, in the header, since every penetration comes through it.
        if (overflow || kCapacity - length < 2) {
            overflow = true;
            return;
        }
        buffer[length] = first;
        buffer[length + 1] = second;
        length += 2;
    }
    // Overflowed from now on when fewer than `pairs` more pairs fit before the end escape:
    // penetrations that must write that many are refused before the first is written, rather
    // than filling the buffer for a stream that is then thrown away.
    void Reserve(long long pairs);
    void Stitch(int dx, int dy) { Pair(std::uint8_t(dx), std::uint8_t(dy)); }
    void Escape(std::uint8_t code, int dx, int dy);
    void End() { Pair(std::uint8_t(kCommandMark), kEnd); }

    bool Overflowed() const { return overflow; }
    const std::uint8_t* Data() const { return buffer.get(); }
    std::size_t Length() const { return length; }

private:
    std::unique_ptr<std::uint8_t[]> buffer;
    std::size_t length = 0;
    // Without a buffer nothing fits.
    bool overflow = true;
};

}  // namespace tessel

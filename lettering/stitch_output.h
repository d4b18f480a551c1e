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
    // learns of the overflow only at the end.
    void Pair(std::uint8_t first, std::uint8_t second);
    void Stitch(int dx, int dy) { Pair(std::uint8_t(dx), std::uint8_t(dy)); }
    void Escape(std::uint8_t code, int dx, int dy);
    void End() { Pair(std::uint8_t(kCommandMark), kEnd); }

    bool Overflowed() const { return overflow; }
    const std::uint8_t* Data() const { return buffer.get(); }
    std::size_t Length() const { return length; }

private:
    std::unique_ptr<std::uint8_t[]> buffer;
    std::size_t length = 0;
    bool overflow = false;
};

}  // namespace tessel

// Reading the records of an exchange format (DST, EXP) from the stream in blocks, so that a large
// file costs neither a buffer of its own size nor a call per record.
#pragma once

#include "files/byte_io.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tessel {

// Hands take(bytes, count) every whole record of recordSize bytes from the position on, a block
// at a time, until take returns false or no whole record is left.
template <typename Take>
void ReadRecordBlocks(CByteReader& in, std::size_t recordSize, Take&& take) {
    constexpr std::uint64_t kBlockRecords = 4096;
    std::uint64_t left = in.Remaining();
    std::vector<std::uint8_t> block(
        std::size_t(std::min(left / recordSize, kBlockRecords) * recordSize));
    while (left >= recordSize) {
        const std::size_t count =
            std::size_t(std::min<std::uint64_t>(left / recordSize, kBlockRecords));
        if (!in.Bytes(block.data(), count * recordSize)) return;
        left -= count * recordSize;
        if (!take(block.data(), count)) return;
    }
}

}  // namespace tessel

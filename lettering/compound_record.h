// The compound record: a lettering element's parameters and characters as stored in the edit
// records of design and layout files, little-endian, offset by offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessel {

class CEmbCompData;

// Where an edit record puts the element it holds.
struct tagCompPlacement {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t scale = 100;  // percent
    std::int32_t angle = 0;    // degrees
    bool mirrorH = false;
    bool mirrorV = false;
};

// The fixed part before the per-character lists.
constexpr std::size_t kCompoundFixedSize = 132;

// The parameters and characters of the block, checked against its length before anything is
// taken; false, with the element unchanged, when the block is short or its counts do not fit.
bool ReadCompoundRecord(const std::uint8_t* data, std::size_t size, CEmbCompData* element);

// The block for the element's parameters and characters.
std::vector<std::uint8_t> WriteCompoundRecord(const CEmbCompData& element);

// A new element from a block: read, generated at the record's scale, centred, then placed as the
// record says. False when the block cannot be read or the text cannot be generated.
bool BuildFromCompoundRecord(const std::uint8_t* data, std::size_t size,
                             const tagCompPlacement& placement, CEmbCompData* element);

}  // namespace tessel

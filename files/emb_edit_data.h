// One edit record: an element of a combined design as it was before flattening, so that the
// design can be taken apart again after reading.
#pragma once

#include <cstdint>
#include <vector>

namespace tessel {

class CEmbEditData {
public:
    enum Kind : std::int32_t { kStitchBlock = 0, kGeneratedElement = 1 };
    // The fields from kind to reserved, as stored in the record area of a file.
    static constexpr std::int32_t kStoredSize = 36;

    virtual ~CEmbEditData() = default;

    std::int32_t kind = kStitchBlock;
    // Length of blob in bytes, as the file records it.
    std::int32_t dataLength = 0;
    std::int32_t x = 0;  // position, rounded half away from zero
    std::int32_t y = 0;
    std::int32_t scale = 0;
    std::int32_t angle = 0;
    std::int32_t mirrorV = 0;
    std::int32_t mirrorH = 0;
    std::int32_t reserved = 0;
    std::vector<std::uint8_t> blob;
};

}  // namespace tessel

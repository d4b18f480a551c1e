// The hoops by the code recorded in design files: size and sewing area about the centre, 0.1 mm.
#pragma once

#include <cstdint>

namespace tessel {

struct HoopEntry {
    std::int32_t width;
    std::int32_t height;
    // Distances of the sewing area's edges from the hoop centre; not always symmetric.
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

constexpr int kHoopCount = 44;
// The quilting hoops of the large and of the smaller models.
constexpr int kHoopT5 = 31;
constexpr int kHoopT13 = 43;

// A code outside 0..43 reads as 43.
const HoopEntry& HoopTable(int code);

}  // namespace tessel

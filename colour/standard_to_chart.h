// The thread number that stands for each standard colour in the brands that have a column.
#pragma once

#include <optional>

namespace tessel {

// The number in the brand's column for a standard colour index 1 to 78 (an index outside that
// range reads as index 1), or nothing when the brand has no column.
std::optional<int> StandardToChartNumber(int brandRow, int standardIndex);

}  // namespace tessel

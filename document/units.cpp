/*
 * Converts lengths by adding one half and flooring, which sends halves upward: 10 mm gives 39.37,
 * then 39, then 0.39 inch.
 */
#include "document/units.h"

#include <cmath>
#include <limits>

namespace tessel {

double MmToInch(double mm) { return std::floor(mm / 25.4 * 100 + 0.5) / 100; }

std::int32_t InchToMm(double inch) { return TruncToInt32(std::floor(inch * 25.4 + 0.5)); }

std::int32_t TruncToInt32(double value) {
    // A NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    if (value <= kLowest) return std::numeric_limits<std::int32_t>::min();
    if (value >= kHighest) return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(value);
}

}  // namespace tessel

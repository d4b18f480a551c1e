// Millimetres and inches as the user sees them, and the safe way from a stored length to an int.
#pragma once

#include <cstdint>

namespace tessel {

// A length in mm as shown in inches: floor(mm / 25.4 x 100 + 0.5) / 100.
double MmToInch(double mm);

// A length typed in inches, back to whole millimetres: floor(inch x 25.4 + 0.5).
std::int32_t InchToMm(double inch);

// Truncates toward zero. Lengths may come from layout files, so a value outside the int32 range
// saturates and a NaN gives 0 instead of being undefined.
std::int32_t TruncToInt32(double value);

}  // namespace tessel

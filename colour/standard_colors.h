// The standard thread colours built into the program, addressed by a 1-based index.
#pragma once

#include "colour/color_data.h"

namespace tessel {

constexpr int kStandardColorCount = 78;

// The colour of a standard colour index 1 to 78. Index 0 reads as black, and so does any index
// outside 0 to 78, so that a stray index from a file can never reach past the table.
const tagColorData& StandardColor(int index);

}  // namespace tessel

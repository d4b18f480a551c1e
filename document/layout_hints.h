// The lengths near a badly filled one that would fill well, offered as hints in the size dialog.
#pragma once

#include "document/layout_types.h"

namespace tessel {

// The longest length any hint may reach, and the largest overall size the dialog accepts.
constexpr int kMaxLayoutLength = 3300;

// Two runs of filled lengths around a length: the nearest run below it and the nearest above.
// A run that does not exist is {0, 0}.
struct LayoutHint {
    int lowBelow = 0;
    int highBelow = 0;
    int lowAbove = 0;
    int highAbove = 0;

    bool operator==(const LayoutHint&) const = default;
};

// Searches from the length down to 1 mm and up to kMaxLayoutLength, fitting the axis's base size
// by FitDesign. Lows that are not 0 are raised to minimumLength.
LayoutHint FindLayoutHint(const LayoutAxis& axis, int length, int largestPattern,
                          int minimumLength);

}  // namespace tessel

// How an opened layout file gives back the layout along each axis.
#pragma once

#include "document/layout_types.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace tessel {

// The axis of a saved record over an overall length of layoutLength mm (0: a single pattern,
// whose total is its unit size). The base size comes back from the unit size and the percent.
// Empty when the record's values cannot describe a layout (a percent that is not a stretch
// percent, a count or size that is negative, not finite or beyond the longest layout), which a
// damaged file can hold.
std::optional<LayoutAxis> RestoredAxis(const LayoutAxis& saved, std::int32_t layoutLength);

// The axis with its unit size cut to largest mm when larger, the base size following from the
// saved percent.
LayoutAxis ShrunkAxis(const LayoutAxis& axis, std::int32_t largest, std::int32_t layoutLength);

// The sewing area of the hoop, which an opened layout's design must lie inside.
EditingArea SewingAreaOf(int hoop);

// The axes of a layout recorded for another hoop, as it opens for hoop: each pattern cut to the
// hoop's size where it is larger, over the overall lengths width and height.
std::pair<LayoutAxis, LayoutAxis> AxesForHoop(const LayoutAxis& x, const LayoutAxis& y, int hoop,
                                              std::int32_t width, std::int32_t height);

// A saved overall length as whole millimetres; empty when it is negative, not finite or too large
// for the layout state.
std::optional<std::int32_t> SavedLength(double millimetres);

}  // namespace tessel

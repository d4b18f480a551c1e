// The grid rule: how many patterns fill a length along one axis, at what scale and unit size.
#pragma once

#include "document/layout_types.h"

namespace tessel {

// A pattern is "filled" when less than 5 mm stays empty on each side.
bool IsFilledRemainder(double remainder);

// The largest pattern the built-in designs of a hoop may be scaled to, in mm; 0 for a hoop that
// has no built-in designs.
int LargestPatternFor(int hoopIndex);

// Picks the built-in base size, percent (90..110) and count for a length in mm. Only hoops 31 and
// 43 have built-in designs; for any other hoop, and for a length that cannot be filled, the
// result is a fresh, invalid record.
LayoutAxis ChooseBaseSize(int length, int hoopIndex);

// The grid of the longest length up to the given one that whole patterns fill well; what is left
// of the length stays empty. Invalid when no length down to 1 mm is filled.
LayoutAxis AxisWithGaps(int length, int hoopIndex);

// The size in mm of a design of base mm stretched by percent, half a millimetre up.
int ScaledSize(int percent, double base);

// A pattern resized to about size mm: the whole percent (90..110) of base that the design is
// stretched by, and the size that percent gives, never more than size mm. A base that is no
// length at all keeps size at 100 %.
struct tagWholePercentSize {
    int percent = 100;
    int size = 0;
};
tagWholePercentSize WholePercentSize(int size, double base);

// The axis as the layout build stretches the patterns along it: Create Original Designs builds
// the patterns at the size they were made.
LayoutAxis AxisAsBuilt(LayoutMode mode, LayoutAxis axis);

// The axis of a last pattern resized to about size mm: its unit size is what the design
// stretched by the whole percent really measures, so that what is shown is what is sewn.
LayoutAxis LastPatternAxis(int size, double base);

// Fits a design of the record's baseSize into a length, no pattern larger than largestPattern
// (mm). Fills percent, count, unitSize, totalSize and remainder; true when the fit is filled.
bool FitDesign(LayoutAxis& axis, int length, int largestPattern);

}  // namespace tessel

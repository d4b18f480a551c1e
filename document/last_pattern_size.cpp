// Adjust Last Pattern Size: the outermost pattern of an opened layout resized within 90 % to
// 110 % of its design, by a tracked area or by the "Editing Size" dialog.
#include "document/tessel_tool_doc.h"

#include "document/grid_rule.h"
#include "document/pattern_area.h"
#include "document/units.h"

namespace tessel {
namespace {

// The pattern sews at the same size, however many of it the saved layout counted.
bool SameSize(const LayoutAxis& a, const LayoutAxis& b) {
    return a.percent == b.percent && a.unitSize == b.unitSize;
}

std::int32_t AreaWidth(const PatternArea& area) { return (area.left + area.right) / 10; }
std::int32_t AreaHeight(const PatternArea& area) { return (area.top + area.bottom) / 10; }

}  // namespace

void CTesselToolRDoc::SetLastPatternSize(int width, int height, bool clearLayoutSize) {
    const LayoutAxis x = LastPatternAxis(width, currentX.baseSize);
    const LayoutAxis y = LastPatternAxis(height, currentY.baseSize);
    // The layout was opened unmodified; a new size that nobody is asked to save is lost.
    const bool resized = !SameSize(x, currentX) || !SameSize(y, currentY);
    if (resized || (clearLayoutSize && (layoutWidth != 0 || layoutHeight != 0))) SetModifiedFlag();
    currentX = x;
    currentY = y;
    if (clearLayoutSize) ClearLayoutSize();
    UpdateStatusReadout();
}

PatternArea CTesselToolRDoc::HeldLastPatternArea(const PatternArea& tracked) const {
    const auto [hoopWidth, hoopHeight] = HoopSize();
    return ClampPatternArea(RoundPatternArea(tracked),
                            PatternLimits(referenceX, referenceY, hoopWidth, hoopHeight));
}

std::pair<tagWholePercentSize, tagWholePercentSize> CTesselToolRDoc::TrackedLastPatternSize(
    const PatternArea& tracked) const {
    // What the release gives: held in its limits and stretched by whole percents of the design.
    const PatternArea held = HeldLastPatternArea(tracked);
    return {WholePercentSize(AreaWidth(held), currentX.baseSize),
            WholePercentSize(AreaHeight(held), currentY.baseSize)};
}

void CTesselToolRDoc::ShowTrackedLastPatternSize(const PatternArea& tracked) {
    const auto [across, down] = TrackedLastPatternSize(tracked);
    UpdateStatusReadout(across.size, down.size);
}

void CTesselToolRDoc::ResizeLastPattern(const PatternArea& area) {
    SetLastPatternSize(AreaWidth(area), AreaHeight(area), false);
}

PatternArea CTesselToolRDoc::LastPatternArea() const {
    return CenteredPatternArea(TruncToInt32(currentX.unitSize), TruncToInt32(currentY.unitSize));
}

}  // namespace tessel

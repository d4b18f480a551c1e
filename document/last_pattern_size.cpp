// Adjust Last Pattern Size: the outermost pattern of an opened layout resized within 90 % to
// 110 % of its design, by a tracked area or by the "Editing Size" dialog.
#include "document/tessel_tool_doc.h"

#include "document/grid_rule.h"
#include "document/pattern_area.h"
#include "document/units.h"

namespace tessel {
namespace {

// The axis of a last pattern resized to about size mm: its unit size is what the design
// stretched by the whole percent really measures, so that the screen shows what is sewn.
LayoutAxis LastPatternAxis(int size, double base) {
    const tagWholePercentSize landed = WholePercentSize(size, base);
    const double unit = landed.size;
    return {.valid = true,
            .percent = landed.percent,
            .count = 1,
            .baseSize = base,
            .unitSize = unit,
            .totalSize = unit,
            .remainder = 0};
}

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

void CTesselToolRDoc::ShowTrackedLastPatternSize(const PatternArea& tracked) {
    // The size shown while dragging is the one the release gives: held in its limits and
    // stretched by whole percents of the design.
    const PatternArea held = HeldLastPatternArea(tracked);
    UpdateStatusReadout(WholePercentSize(AreaWidth(held), currentX.baseSize).size,
                        WholePercentSize(AreaHeight(held), currentY.baseSize).size);
}

void CTesselToolRDoc::ResizeLastPattern(const PatternArea& area) {
    SetLastPatternSize(AreaWidth(area), AreaHeight(area), false);
}

PatternArea CTesselToolRDoc::LastPatternArea() const {
    return CenteredPatternArea(TruncToInt32(currentX.unitSize), TruncToInt32(currentY.unitSize));
}

}  // namespace tessel

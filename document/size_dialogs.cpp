/*
 * Prepares the size dialogs with start values and limits in millimetres, and re-applies the stored
 * overall size. The overall dialog allows a fixed range, whose minimum follows the reference axes
 * in MultipleSetting; the last-pattern dialog works from the current axes and the hoop. Neither
 * function changes the document; only RefreshLayoutSize does, through ApplyLayoutSize.
 */
#include "document/size_dialogs.h"

#include "document/grid_rule.h"
#include "document/layout_hints.h"
#include "document/tessel_tool_doc.h"
#include "document/units.h"

#include <algorithm>

namespace tessel {
namespace {

constexpr int kSmallestLayoutLength = 100;
constexpr int kDefaultLayoutLength = 500;

int ScaledBase(const LayoutAxis& axis, int percent) { return ScaledSize(percent, axis.baseSize); }

bool IsLayoutLength(int length) {
    return length >= kSmallestLayoutLength && length <= kMaxLayoutLength;
}

// A side that has no overall length yet starts at 500 mm; in MultipleSetting a layout saved
// without an overall area starts at its pattern size instead.
int InitialLength(int length, const LayoutAxis& axis, LayoutMode mode) {
    // Only an exact 0 takes the pattern size. Any other length below 100 becomes 500, in
    // MultipleSetting too: 99 gives 500, 100 stays.
    if (mode == MultipleSetting && length == 0) return TruncToInt32(axis.unitSize);
    return length < kSmallestLayoutLength ? kDefaultLayoutLength : length;
}

}  // namespace

CSetRangeDlg OverallSizeDialog(const CTesselToolRDoc& doc, LayoutMode mode) {
    tagSizeLimits limits{kSmallestLayoutLength, kMaxLayoutLength, kSmallestLayoutLength,
                         kMaxLayoutLength};
    if (mode == MultipleSetting) {
        // The reference axes are the ones EnterRefitMode snapshots, so that must have happened
        // before this dialog opens. The maxima stay at kMaxLayoutLength.
        limits.minWidth = ScaledBase(doc.referenceX, 90);
        limits.minHeight = ScaledBase(doc.referenceY, 90);
    }
    return CSetRangeDlg(InitialLength(doc.layoutWidth, doc.currentX, mode),
                        InitialLength(doc.layoutHeight, doc.currentY, mode), doc.unitMode,
                        std::nullopt, std::nullopt, limits);
}

CSetRangeDlg LastPatternSizeDialog(const CTesselToolRDoc& doc) {
    const auto [hoopWidth, hoopHeight] = doc.HoopSize();
    // HoopSize is in 0.1 mm, hence the division by 10; it rounds down, so a hoop side of 1405
    // allows 140 mm. The order is smallest and largest width, then smallest and largest height.
    const tagSizeLimits limits{
        ScaledBase(doc.currentX, 90), std::min(ScaledBase(doc.currentX, 110), hoopWidth / 10),
        ScaledBase(doc.currentY, 90), std::min(ScaledBase(doc.currentY, 110), hoopHeight / 10)};
    return CSetRangeDlg(TruncToInt32(doc.currentX.unitSize), TruncToInt32(doc.currentY.unitSize),
                        doc.unitMode, std::nullopt, std::nullopt, limits);
}

bool RefreshLayoutSize(CTesselToolRDoc& doc) {
    int width = doc.layoutWidth;
    int height = doc.layoutHeight;
    // One bad side replaces both: 80 x 900 becomes 500 x 500, and so does the 0 x 0 of a single
    // pattern.
    if (!IsLayoutLength(width) || !IsLayoutLength(height)) {
        width = kDefaultLayoutLength;
        height = kDefaultLayoutLength;
    }
    return doc.ApplyLayoutSize(width, height);
}

}  // namespace tessel

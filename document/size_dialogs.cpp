/*
 * Prepares the size dialog for the layout screens and re-applies a stored overall size. The two
 * dialog builders only read the document and return a dialog with start values and limits in whole
 * millimetres. RefreshLayoutSize is the one function here that acts on the document.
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
    // Only a length of 0 takes the pattern size; a stored 60 becomes 500 in every mode.
    if (mode == MultipleSetting && length == 0) return TruncToInt32(axis.unitSize);
    return length < kSmallestLayoutLength ? kDefaultLayoutLength : length;
}

}  // namespace

CSetRangeDlg OverallSizeDialog(const CTesselToolRDoc& doc, LayoutMode mode) {
    tagSizeLimits limits{kSmallestLayoutLength, kMaxLayoutLength, kSmallestLayoutLength,
                         kMaxLayoutLength};
    if (mode == MultipleSetting) {
        // The reference axes are the ones EnterRefitMode snapshots. A small saved pattern can
        // bring the minimum below 100 mm.
        limits.minWidth = ScaledBase(doc.ReferenceX(), 90);
        limits.minHeight = ScaledBase(doc.ReferenceY(), 90);
    }
    return CSetRangeDlg(InitialLength(doc.LayoutWidth(), doc.CurrentX(), mode),
                        InitialLength(doc.LayoutHeight(), doc.CurrentY(), mode), doc.UnitMode(),
                        std::nullopt, std::nullopt, limits);
}

CSetRangeDlg LastPatternSizeDialog(const CTesselToolRDoc& doc) {
    const auto [hoopWidth, hoopHeight] = doc.HoopSize();
    // HoopSize gives tenths of a millimetre; the division drops a part-millimetre, so 1005 becomes
    // 100 and a 110 mm maximum is held to 100.
    const tagSizeLimits limits{
        ScaledBase(doc.CurrentX(), 90), std::min(ScaledBase(doc.CurrentX(), 110), hoopWidth / 10),
        ScaledBase(doc.CurrentY(), 90), std::min(ScaledBase(doc.CurrentY(), 110), hoopHeight / 10)};
    return CSetRangeDlg(TruncToInt32(doc.CurrentX().unitSize),
                        TruncToInt32(doc.CurrentY().unitSize), doc.UnitMode(), std::nullopt,
                        std::nullopt, limits);
}

bool RefreshLayoutSize(CTesselToolRDoc& doc) {
    int width = doc.LayoutWidth();
    int height = doc.LayoutHeight();
    // One unusable side replaces both: 1200 x 50 becomes 500 x 500. Only local copies change here,
    // so the stored size stays when ApplyLayoutSize returns false.
    if (!IsLayoutLength(width) || !IsLayoutLength(height)) {
        width = kDefaultLayoutLength;
        height = kDefaultLayoutLength;
    }
    return doc.ApplyLayoutSize(width, height);
}

}  // namespace tessel

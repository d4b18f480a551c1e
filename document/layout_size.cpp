// The overall size of the layout: the grid of both axes, and the refit of a saved design.
#include "document/tessel_tool_doc.h"

#include "document/document_host.h"
#include "document/grid_rule.h"
#include "document/hoop_table.h"
#include "document/layout_hints.h"
#include "document/set_range_dlg.h"
#include "document/string_ids.h"
#include "document/text_format.h"
#include "document/units.h"
#include "document/user_prompt.h"

namespace tessel {
namespace {

// A remainder this large leaves a visible gap that the user must accept.
constexpr double kLargestQuietRemainder = 10;

// The least size the size dialog accepts along this axis: 90 percent of the base size, rounded. A
// base size of 150 gives 135.5, cut to 135.
int SmallestPattern(const LayoutAxis& axis) { return TruncToInt32(axis.baseSize * 90 / 100 + 0.5); }

}  // namespace

// Each try starts again from the reference axes, so repeated tries do not build on one another's
// stretch. The results of FitDesign are not consulted; the remainders decide, where 9.9 on both
// axes is quiet and 10 on either is not.
bool CTesselToolRDoc::FitReferenceAxes(int width, int height, LayoutAxis& x, LayoutAxis& y) const {
    const auto [hoopWidth, hoopHeight] = HoopSize();
    x = referenceX;
    y = referenceY;
    FitDesign(x, width, hoopWidth / 10);
    FitDesign(y, height, hoopHeight / 10);
    return x.remainder < kLargestQuietRemainder && y.remainder < kLargestQuietRemainder;
}

// Only an explicit no rejects the gap. Remainders are cut to whole millimetres before they are
// shown, so 25.8 appears as 25 mm, or as the inches of 25 mm.
bool CTesselToolRDoc::AcceptsEmptySpace(const LayoutAxis& x, const LayoutAxis& y) {
    tagMessage question = MessageFromTable(kIdsEmptySpace, kIdsConfirm, MessageIcon::kInformation);
    const std::string accept = question.text;
    question.textId = 0;
    if (unitMode == 0) {
        question.text =
            FormatText("%s\n    W : %3.2f inch    H : %3.2f inch", accept.c_str(),
                       MmToInch(TruncToInt32(x.remainder)), MmToInch(TruncToInt32(y.remainder)));
    } else {
        question.text = FormatText("%s\n    W : %d mm    H : %d mm", accept.c_str(),
                                   TruncToInt32(x.remainder), TruncToInt32(y.remainder));
    }
    return prompt.AskYesNo(question) != PromptAnswer::kNo;
}

// Width and height change only when the dialog is accepted; on a cancel the caller's values stay
// as they were.
bool CTesselToolRDoc::AskForBetterSize(const LayoutAxis& x, const LayoutAxis& y, int& width,
                                       int& height) {
    const auto [hoopWidth, hoopHeight] = HoopSize();
    const int minWidth = SmallestPattern(x);
    const int minHeight = SmallestPattern(y);
    // An axis that already fills well keeps the default hint of zeros, which stands for no run, so
    // suggestions appear only for the axis with the gap.
    LayoutHint hintX;
    LayoutHint hintY;
    if (x.remainder >= kLargestQuietRemainder)
        hintX = FindLayoutHint(x, width, hoopWidth / 10, minWidth);
    if (y.remainder >= kLargestQuietRemainder)
        hintY = FindLayoutHint(y, height, hoopHeight / 10, minHeight);
    const tagHintTable below{hintX.lowBelow, hintX.highBelow, hintY.lowBelow, hintY.highBelow};
    const tagHintTable above{hintX.lowAbove, hintX.highAbove, hintY.lowAbove, hintY.highAbove};
    CSetRangeDlg dialog(width, height, unitMode, below, above,
                        {minWidth, kMaxLayoutLength, minHeight, kMaxLayoutLength});
    dialog.OnInitDialog();
    if (!prompt.RunEditingSize(dialog)) return false;
    width = dialog.acceptedWidth;
    height = dialog.acceptedHeight;
    return true;
}

// Returns false for a length outside 1 to kMaxLayoutLength or a cancelled size dialog, and the
// stored layout is then unchanged. The size stored may differ from the one asked for, since the
// dialog can overwrite width and height.
bool CTesselToolRDoc::ApplyLayoutSize(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxLayoutLength || height > kMaxLayoutLength) {
        return false;
    }
    LayoutAxis x;
    LayoutAxis y;
    if (host.Mode() != MultipleSetting) {
        x = ChooseBaseSize(width, hoopIndex);
        y = ChooseBaseSize(height, hoopIndex);
    } else {
        // A quiet fit ends the loop at once. Otherwise the user may accept the gap, or say no and
        // enter another size, which is fitted and judged in the same way.
        while (!FitReferenceAxes(width, height, x, y) && !AcceptsEmptySpace(x, y)) {
            if (!AskForBetterSize(x, y, width, height)) return false;
        }
    }
    // A refit of a saved layout is a change the user must not lose on closing.
    if (host.Mode() == MultipleSetting &&
        (width != layoutWidth || height != layoutHeight || x != currentX || y != currentY))
        SetModifiedFlag();
    // Stored only now, because the comparison above needs the old values to tell whether the refit
    // changed anything.
    layoutWidth = width;
    layoutHeight = height;
    currentX = x;
    currentY = y;
    return true;
}

// Takes the values as given, with no range check, fit or modified mark; LoadLayoutFromPath has
// validated them before calling.
void CTesselToolRDoc::RestoreLayout(std::int32_t width, std::int32_t height, const LayoutAxis& x,
                                    const LayoutAxis& y) {
    layoutWidth = width;
    layoutHeight = height;
    currentX = x;
    currentY = y;
}

void CTesselToolRDoc::UseOwnPatternSize() {
    currentX = AxisAsBuilt(CreateOriginalDesigns, currentX);
    currentY = AxisAsBuilt(CreateOriginalDesigns, currentY);
}

// Only the lengths are zeroed; the axes stay. A length of 0 is what RestoredAxis reads as a single
// pattern.
void CTesselToolRDoc::ClearLayoutSize() {
    layoutWidth = 0;
    layoutHeight = 0;
}

// Replaces only an axis that is not valid, so a good fit on the other one is kept. False means at
// least one axis is still not valid.
bool CTesselToolRDoc::AcceptGaps() {
    if (!currentX.valid) currentX = AxisWithGaps(layoutWidth, hoopIndex);
    if (!currentY.valid) currentY = AxisWithGaps(layoutHeight, hoopIndex);
    return currentX.valid && currentY.valid;
}

// FitReferenceAxes begins from this copy, so it has to be taken before a saved layout is refitted.
void CTesselToolRDoc::SnapshotReferenceAxes() {
    referenceX = currentX;
    referenceY = currentY;
}

// Brings the record up to date with the current layout. Saving and sending to the machine both
// call it before they write the record.
const MultipleDesignInfo& CTesselToolRDoc::StoreMultipleDesignInfo() {
    multipleDesignInfo.savedX = currentX;
    multipleDesignInfo.savedY = currentY;
    multipleDesignInfo.infoPresent = 1;
    multipleDesignInfo.savedWidth = layoutWidth;
    multipleDesignInfo.savedHeight = layoutHeight;
    return multipleDesignInfo;
}

}  // namespace tessel

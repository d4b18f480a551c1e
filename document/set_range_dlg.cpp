/*
 * Holds the dialog's values in millimetres and converts them to inches only for display and back
 * when reading. The constructor just stores its arguments; OnInitDialog then fills labels and
 * edits, and OnOK reads the edits and publishes the accepted size. Edits and range checks share
 * the same limits, which also determine how many characters may be typed.
 */
#include "document/set_range_dlg.h"

#include "document/layout_hints.h"
#include "document/string_ids.h"
#include "document/text_format.h"
#include "document/units.h"
#include "document/user_prompt.h"

#include <cstdlib>

namespace tessel {
namespace {

// Control ids follow one another from here, so id minus this value is the index into labels.
constexpr int kFirstLabel = CSetRangeDlg::kWidthUnitLabel;

std::u16string Widen(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// Only the leading number counts, as the edit's text is read as a number.
double ParseNumber(const std::u16string& text) {
    // Stops at the first character outside ASCII. strtod ignores whatever follows the number and
    // gives 0 for text without one, so an empty edit reads as 0.
    std::string ascii;
    for (const char16_t ch : text) {
        if (ch >= 128) break;
        ascii += char(ch);
    }
    return std::strtod(ascii.c_str(), nullptr);
}

}  // namespace

CSetRangeDlg::CSetRangeDlg(std::int32_t width, std::int32_t height, int unitMode,
                           std::optional<tagHintTable> hintsBelow,
                           std::optional<tagHintTable> hintsAbove, tagSizeLimits limits)
    : widthEdit(unitMode != 0),
      heightEdit(unitMode != 0),
      initialWidth(width),
      initialHeight(height),
      inches(unitMode == 0),
      hintsBelow(hintsBelow),
      hintsAbove(hintsAbove),
      limits(limits) {}

// An id outside the label range, such as that of an edit, makes at() throw.
const CSetRangeDlg::Label& CSetRangeDlg::LabelOf(int controlId) const {
    return labels.at(std::size_t(controlId - kFirstLabel));
}

CSetRangeDlg::Label& CSetRangeDlg::LabelAt(int controlId) {
    return labels.at(std::size_t(controlId - kFirstLabel));
}

std::string CSetRangeDlg::FormatRange(std::int32_t low, std::int32_t high) const {
    if (inches) return FormatText("%3.2f - %3.2f inch", MmToInch(low), MmToInch(high));
    return FormatText("%d - %d mm", low, high);
}

std::u16string CSetRangeDlg::FormatValue(std::int32_t mm) const {
    return Widen(inches ? FormatText("%3.2f", MmToInch(mm)) : FormatText("%d", mm));
}

// The limit is the length of the maximum as displayed: 3300 mm allows four characters, and in
// inches the point and two decimals count too.
std::size_t CSetRangeDlg::LengthLimit(std::int32_t maximum) const {
    return FormatValue(maximum).size();
}

void CSetRangeDlg::OnInitDialog() {
    // A maximum of 0 on either axis leaves labels and edits unfilled.
    if (limits.maxWidth == 0 || limits.maxHeight == 0) return;
    const char* unit = inches ? "inch" : "mm";
    LabelAt(kWidthUnitLabel).text = unit;
    LabelAt(kHeightUnitLabel).text = unit;
    LabelAt(kWidthRangeLabel).text = FormatRange(limits.minWidth, limits.maxWidth);
    LabelAt(kHeightRangeLabel).text = FormatRange(limits.minHeight, limits.maxHeight);
    widthEdit.SetLimit(LengthLimit(limits.maxWidth));
    heightEdit.SetLimit(LengthLimit(limits.maxHeight));
    std::u16string width = FormatValue(initialWidth);
    std::u16string height = FormatValue(initialHeight);
    widthEdit.SetState({width, int(width.size())});
    heightEdit.SetState({height, int(height.size())});
    FillHintLines();
}

// A low of 0 marks a run that does not exist, since real runs start at 1 or more. The lines below
// the size are hidden by that test alone; the lines above are also compared with them.
void CSetRangeDlg::FillHintLines() {
    if (hintsBelow) {
        const tagHintTable& below = *hintsBelow;
        LabelAt(kWidthHintBelow) = {FormatRange(below.widthLow, below.widthHigh),
                                    below.widthLow != 0};
        LabelAt(kHeightHintBelow) = {FormatRange(below.heightLow, below.heightHigh),
                                     below.heightLow != 0};
    }
    if (hintsAbove) {
        const tagHintTable& above = *hintsAbove;
        // Sets the text only, so without a table below these lines keep their visibility.
        LabelAt(kWidthHintAbove).text = FormatRange(above.widthLow, above.widthHigh);
        LabelAt(kHeightHintAbove).text = FormatRange(above.heightLow, above.heightHigh);
        // A second line that would repeat or overlap the first keeps the state it had.
        if (hintsBelow) {
            const tagHintTable& below = *hintsBelow;
            // With 180 to 200 below and 210 to 230 above, 210 is not less than 200 and the second
            // line shows. If neither run exists, 0 meets 0 and the line is hidden.
            if (below.widthHigh != kMaxLayoutLength && above.widthLow >= below.widthHigh)
                LabelAt(kWidthHintAbove).visible = above.widthLow != 0;
            if (below.heightHigh != kMaxLayoutLength && above.heightLow >= below.heightHigh)
                LabelAt(kHeightHintAbove).visible = above.heightLow != 0;
        }
    }
}

std::int32_t CSetRangeDlg::ReadValue(const CRangeEdit& edit) const {
    const double value = ParseNumber(edit.Current().text);
    return inches ? InchToMm(value) : TruncToInt32(value);
}

// Compares in millimetres, after conversion, and both ends of a range are allowed. Width is tested
// first, so it gets the focus when both values are out of range.
bool CSetRangeDlg::OnOK(CUserPrompt& prompt) {
    const std::int32_t width = ReadValue(widthEdit);
    const std::int32_t height = ReadValue(heightEdit);
    int offending = 0;
    if (width < limits.minWidth || width > limits.maxWidth)
        offending = kWidthEdit;
    else if (height < limits.minHeight || height > limits.maxHeight)
        offending = kHeightEdit;
    if (offending != 0) {
        focusControl = offending;
        prompt.ShowMessage(
            MessageFromTable(kIdsInvalidValue, kIdsError, MessageIcon::kExclamation));
        return false;
    }
    // Reached only when both values pass, so a refused attempt leaves the accepted size unchanged.
    acceptedWidth = width;
    acceptedHeight = height;
    return true;
}

}  // namespace tessel

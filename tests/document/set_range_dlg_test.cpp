// The "Editing Size" dialog: labels and hint lines in both units, and the OK check.
#include "document/set_range_dlg.h"

#include "document/string_ids.h"
#include "tests/document/scripted_prompt.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using testing::Retype;
using testing::ScriptedPrompt;

// The order is width minimum and maximum, then height minimum and maximum, in millimetres even
// when the dialog shows inches.
constexpr tagSizeLimits kLayoutLimits{149, 3300, 100, 3300};
// The first pair is the width's run of good lengths, the second the height's. A pair of zeros
// means that there is no run to suggest, which hides the height's line below.
constexpr tagHintTable kBelow{990, 999, 0, 0};
constexpr tagHintTable kAbove{1002, 1017, 0, 0};

TEST(SetRangeDlg, MillimetreLabelsRangesAndHints) {
    CSetRangeDlg dialog(1000, 500, 1, kBelow, kAbove, kLayoutLimits);
    // The labels and both edits get their contents here, so this call has to come before a label
    // is read or a value is typed.
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kWidthUnitLabel).text, "mm");
    EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kHeightUnitLabel).text, "mm");
    EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kWidthRangeLabel).text, "149 - 3300 mm");
    EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kHeightRangeLabel).text, "100 - 3300 mm");
    EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kWidthHintBelow).text, "990 - 999 mm");
    EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kWidthHintAbove).text, "1002 - 1017 mm");
    EXPECT_TRUE(dialog.LabelOf(CSetRangeDlg::kWidthHintBelow).visible);
    EXPECT_TRUE(dialog.LabelOf(CSetRangeDlg::kWidthHintAbove).visible);
    // The height fills well: its lines are hidden.
    EXPECT_FALSE(dialog.LabelOf(CSetRangeDlg::kHeightHintBelow).visible);
    EXPECT_FALSE(dialog.LabelOf(CSetRangeDlg::kHeightHintAbove).visible);
    EXPECT_EQ(dialog.widthEdit.Current().text, u"1000");
    EXPECT_EQ(dialog.heightEdit.Current().text, u"500");
    // The limit is the length of the largest value as text, four digits for 3300.
    EXPECT_EQ(dialog.widthEdit.Limit(), 4u);
    // Millimetres take no decimal point.
    EXPECT_FALSE(dialog.widthEdit.AcceptsChar(u'.'));
}

TEST(SetRangeDlg, InchLabelsRangesAndInitialValues) {
    CSetRangeDlg dialog(1000, 500, 0, kBelow, kAbove, kLayoutLimits);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kWidthUnitLabel).text, "inch");
    // The millimetre limits are converted and rounded to two decimals: 149 mm are 5.866 inches,
    // shown as 5.87. The hints and the initial values go the same way.
    EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kWidthRangeLabel).text, "5.87 - 129.92 inch");
    EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kWidthHintBelow).text, "38.98 - 39.33 inch");
    EXPECT_EQ(dialog.widthEdit.Current().text, u"39.37");
    EXPECT_EQ(dialog.heightEdit.Current().text, u"19.69");
    EXPECT_EQ(dialog.widthEdit.Limit(), 6u);  // "129.92"
    EXPECT_TRUE(dialog.widthEdit.AcceptsChar(u'.'));
}

// The width's upper run is 0 to 0 in both dialogs, which would normally hide its line as it does
// for the height. Here the line keeps its visible state, since 0 lies below 1005 in the first
// dialog and the lower run ends at the maximum in the second.
TEST(SetRangeDlg, SecondHintLineKeepsItsStateWhenItWouldOverlapTheFirst) {
    // The run above starts below the end of the run below: the line is left as it was.
    CSetRangeDlg overlapping(1000, 500, 1, tagHintTable{990, 1005, 0, 0}, tagHintTable{0, 0, 0, 0},
                             kLayoutLimits);
    overlapping.OnInitDialog();
    EXPECT_TRUE(overlapping.LabelOf(CSetRangeDlg::kWidthHintAbove).visible);
    // A first run that reaches 3300 mm leaves it as it was too.
    CSetRangeDlg atTheTop(3300, 500, 1, tagHintTable{3200, 3300, 0, 0}, tagHintTable{0, 0, 0, 0},
                          kLayoutLimits);
    atTheTop.OnInitDialog();
    EXPECT_TRUE(atTheTop.LabelOf(CSetRangeDlg::kWidthHintAbove).visible);
}

// Without a table there is no run to format, so the four lines have no text. This differs from a
// table with zeros, where the line is hidden.
TEST(SetRangeDlg, WithoutHintTablesTheHintLinesAreEmpty) {
    CSetRangeDlg dialog(500, 500, 1, std::nullopt, std::nullopt, {100, 3300, 100, 3300});
    dialog.OnInitDialog();
    for (const int id : {CSetRangeDlg::kWidthHintBelow, CSetRangeDlg::kWidthHintAbove,
                         CSetRangeDlg::kHeightHintBelow, CSetRangeDlg::kHeightHintAbove})
        EXPECT_EQ(dialog.LabelOf(id).text, "") << id;
}

TEST(SetRangeDlg, ZeroMaximumFillsNothing) {
    // The second limit, the width's maximum, is 0. Initialisation then leaves even the unit label
    // and the width field empty, although hints and a starting width of 500 were passed.
    CSetRangeDlg dialog(500, 500, 1, kBelow, kAbove, {100, 0, 100, 3300});
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kWidthUnitLabel).text, "");
    EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kWidthHintBelow).text, "");
    EXPECT_EQ(dialog.widthEdit.Current().text, u"");
}

// One attempt to close the dialog. The focus is checked just for a refused value and the accepted
// sizes just for a closed dialog, so the other fields of a row are placeholders.
struct OkCase {
    int unitMode;
    const char16_t* width;
    const char16_t* height;
    bool closes;
    int focus;
    int acceptedWidth;
    int acceptedHeight;
};

TEST(SetRangeDlg, OkAcceptsOnlyValuesWithinTheLimits) {
    // 148 and 3301 miss their limits by one, and an empty field is refused like a wrong number. In
    // inches the entry is turned into whole millimetres before the check: 5.87 gives 149.1, hence
    // 149, so the minimum printed on the label can be typed and is accepted.
    const OkCase kCases[] = {
        {1, u"1000", u"500", true, 0, 1000, 500},
        {1, u"148", u"500", false, CSetRangeDlg::kWidthEdit, 0, 0},
        {1, u"1000", u"3301", false, CSetRangeDlg::kHeightEdit, 0, 0},
        {1, u"", u"500", false, CSetRangeDlg::kWidthEdit, 0, 0},
        {0, u"39.37", u"19.69", true, 0, 1000, 500},
        {0, u"5.87", u"3.94", true, 0, 149, 100},
        {0, u"5.8", u"3.94", false, CSetRangeDlg::kWidthEdit, 0, 0},  // 147 mm
        {0, u"0.5", u"3.94", false, CSetRangeDlg::kWidthEdit, 0, 0},  // 13 mm
    };
    for (const OkCase& c : kCases) {
        // A new prompt for each case keeps earlier messages out, so exactly one message must come
        // from this attempt.
        ScriptedPrompt prompt;
        CSetRangeDlg dialog(1000, 500, c.unitMode, std::nullopt, std::nullopt, kLayoutLimits);
        dialog.OnInitDialog();
        // The text is typed key by key through the edit's own filter, so the field holds what a
        // user could really enter.
        Retype(dialog.widthEdit, c.width);
        Retype(dialog.heightEdit, c.height);
        // The UTF-16 text is narrowed one character at a time for the trace, which is enough for
        // the digits and points the edit holds here.
        SCOPED_TRACE(::testing::Message() << "unit " << c.unitMode << ", width "
                                          << std::string(dialog.widthEdit.Current().text.begin(),
                                                         dialog.widthEdit.Current().text.end()));
        EXPECT_EQ(dialog.OnOK(prompt), c.closes);
        if (c.closes) {
            EXPECT_TRUE(prompt.shown.empty());
            EXPECT_EQ(dialog.acceptedWidth, c.acceptedWidth);
            EXPECT_EQ(dialog.acceptedHeight, c.acceptedHeight);
        } else {
            ASSERT_EQ(prompt.shown.size(), 1u);
            EXPECT_EQ(prompt.shown[0].textId, kIdsInvalidValue);
            EXPECT_EQ(prompt.shown[0].text, "Invalid value.");
            EXPECT_EQ(prompt.shown[0].caption, "Error");
            EXPECT_EQ(prompt.shown[0].icon, MessageIcon::kExclamation);
            // The focus goes to the field that was refused. Each refused row has one bad field, so
            // the expected control is unambiguous.
            EXPECT_EQ(dialog.focusControl, c.focus);
        }
    }
}

}  // namespace
}  // namespace tessel

// What the size dialog of each layout screen starts with and accepts.
#include "document/size_dialogs.h"

#include "tests/document/document_fixture.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using SizeDialogs = testing::DocumentTest;

// OnInitDialog fills the labels and the edits, so the tests call this first and read the other
// label or the edit texts of the same dialog afterwards.
std::string Range(CSetRangeDlg& dialog, int label) {
    dialog.OnInitDialog();
    return dialog.LabelOf(label).text;
}

TEST_F(SizeDialogs, OverallSizeStartsAtFiveHundredForAShortSide) {
    CTesselToolRDoc& doc = MakeDocument();
    // 99 is one below the lowest width of 100 and gives way to 500, while 1000 lies in the range
    // and stays.
    doc.RestoreLayout(99, 1000, doc.CurrentX(), doc.CurrentY());
    for (const LayoutMode mode : {MultipleDesignLayout, CreateOriginalDesigns}) {
        CSetRangeDlg dialog = OverallSizeDialog(doc, mode);
        EXPECT_EQ(Range(dialog, CSetRangeDlg::kWidthRangeLabel), "100 - 3300 mm");
        EXPECT_EQ(dialog.widthEdit.Current().text, u"500");
        EXPECT_EQ(dialog.heightEdit.Current().text, u"1000");
    }
}

TEST_F(SizeDialogs, RefitStartsAtThePatternOfALayoutWithoutArea) {
    CTesselToolRDoc& doc = MakeDocument();
    // A layout of 0 x 0 has no area, so the edits start at 175 and 135. The lower limits are 90 %
    // of the base sizes: 165 gives 148.5, shown as 149, and 135 gives 121.5, shown as 122.
    doc.RestoreLayout(0, 0, {1, 106, 1, 165, 175, 175, 0}, {1, 100, 1, 135, 135, 135, 0});
    doc.SnapshotReferenceAxes();
    CSetRangeDlg dialog = OverallSizeDialog(doc, MultipleSetting);
    EXPECT_EQ(Range(dialog, CSetRangeDlg::kWidthRangeLabel), "149 - 3300 mm");
    EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kHeightRangeLabel).text, "122 - 3300 mm");
    EXPECT_EQ(dialog.widthEdit.Current().text, u"175");
    EXPECT_EQ(dialog.heightEdit.Current().text, u"135");
}

TEST_F(SizeDialogs, LastPatternSizeStaysWithinTenPercentAndTheHoop) {
    CTesselToolRDoc& doc = MakeDocument(3);
    // 10 % either way of 165 is 148.5 and 181.5, rounded to 149 and 182.
    doc.RestoreLayout(500, 500, {1, 100, 1, 165, 165, 165, 0}, {1, 100, 1, 210, 210, 210, 0});
    CSetRangeDlg dialog = LastPatternSizeDialog(doc);
    EXPECT_EQ(Range(dialog, CSetRangeDlg::kWidthRangeLabel), "149 - 182 mm");
    // 110 % of 210 mm is 231 mm, more than the 220 mm hoop.
    EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kHeightRangeLabel).text, "189 - 220 mm");
    EXPECT_EQ(dialog.widthEdit.Current().text, u"165");
}

TEST_F(SizeDialogs, RefreshReplacesAnOverallSizeOutsideTheRange) {
    CTesselToolRDoc& doc = MakeDocument();
    host.mode = MultipleDesignLayout;
    // One side out of range resets both: 1000 would fit, but the height is one above 3300.
    doc.RestoreLayout(1000, 3301, doc.CurrentX(), doc.CurrentY());
    EXPECT_TRUE(RefreshLayoutSize(doc));
    EXPECT_EQ(doc.LayoutWidth(), 500);
    EXPECT_EQ(doc.LayoutHeight(), 500);
    EXPECT_EQ(doc.CurrentX().count, 3);
    // Both sides fit and are kept, but the axis passed in still holds the count of 3, so the
    // refresh has to work out 5.
    doc.RestoreLayout(1000, 500, doc.CurrentX(), doc.CurrentY());
    EXPECT_TRUE(RefreshLayoutSize(doc));
    EXPECT_EQ(doc.LayoutWidth(), 1000);
    EXPECT_EQ(doc.CurrentX().count, 5);
}

}  // namespace
}  // namespace tessel

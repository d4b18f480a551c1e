// A new overall size: the grid of both axes, and the refit of a saved layout with its question,
// its hints and its dialog.
#include "document/set_range_dlg.h"
#include "document/string_ids.h"
#include "tests/document/document_fixture.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using testing::Retype;

// Applies new overall sizes to a document and checks the grid on each axis and the talk with the
// user. In MultipleSetting the saved design is refitted: ApplyLayoutSize stretches its 165 mm by
// whole percents from 90 to 110, and a remainder of 10 mm or more raises a question. Answering No
// opens the size dialog, whose new size goes through the same steps again until it fits, is
// accepted or is cancelled. Answers and dialog steps must be scripted before the call, because the
// whole exchange runs inside it.
class LayoutSize : public testing::DocumentTest {
protected:
    // A layout of a 165 mm design reopened for a new overall size.
    CTesselToolRDoc& SavedLayoutForRefit(std::uint32_t unitMode = 1) {
        CTesselToolRDoc& doc = MakeDocument(3, unitMode);
        host.mode = MultipleSetting;
        const LayoutAxis saved{1, 100, 3, 165, 165, 495, 5};
        doc.RestoreLayout(500, 500, saved, saved);
        // Must follow RestoreLayout, since it copies the current axes as the reference for the
        // refit.
        doc.SnapshotReferenceAxes();
        return doc;
    }
};

TEST_F(LayoutSize, OtherModesChooseBaseSizesOnTheDocumentHoop) {
    CTesselToolRDoc& doc = MakeDocument(5);
    host.mode = MultipleDesignLayout;
    EXPECT_TRUE(doc.ApplyLayoutSize(1000, 500));
    EXPECT_EQ(doc.LayoutWidth(), 1000);
    EXPECT_EQ(doc.LayoutHeight(), 500);
    // On the 180 mm hoop the document picks its own base size: 135 mm at 105 % is 141.75 mm, and
    // seven of these fit into 1000 mm.
    EXPECT_EQ(doc.CurrentX().count, 7);
    EXPECT_EQ(doc.CurrentX().baseSize, 135);
    EXPECT_EQ(doc.CurrentX().percent, 105);
    EXPECT_TRUE(doc.CurrentY().valid);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(LayoutSize, SidesBeyondTheLongestLayoutAreRefusedAndStoreNothing) {
    struct Case {
        int width;
        int height;
        bool accepted;
    };
    // Both sides may run from 1 to 3300 mm, and one bad side refuses the pair. The last width and
    // height are far out of range; 2147483647 is the largest 32-bit int, where further adding or
    // multiplying would overflow.
    const Case cases[] = {{3300, 3300, true}, {1, 3300, true},        {3301, 500, false},
                          {500, 3301, false}, {0, 500, false},        {500, -1, false},
                          {5000000, 500, false}, {500, 2147483647, false}};
    for (const LayoutMode mode : {MultipleDesignLayout, MultipleSetting}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << mode << ": " << c.width << " x " << c.height);
            CTesselToolRDoc& doc = SavedLayoutForRefit();
            host.mode = mode;
            prompt.answers = {PromptAnswer::kYes};
            // 495 differs from the 500 in the refused pairs, so the checks below also catch a good
            // side being stored beside a bad one.
            doc.RestoreLayout(495, 495, doc.CurrentX(), doc.CurrentY());
            const LayoutAxis before = doc.CurrentX();
            EXPECT_EQ(doc.ApplyLayoutSize(c.width, c.height), c.accepted);
            if (!c.accepted) {
                EXPECT_EQ(doc.LayoutWidth(), 495);
                EXPECT_EQ(doc.LayoutHeight(), 495);
                EXPECT_EQ(doc.CurrentX(), before);
            }
        }
    }
}

TEST_F(LayoutSize, RefitThatFillsStoresWithoutAsking) {
    CTesselToolRDoc& doc = SavedLayoutForRefit();
    EXPECT_TRUE(doc.ApplyLayoutSize(1050, 980));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(doc.CurrentX(), (LayoutAxis{1, 106, 6, 165, 175, 1050, 0}));
    // 99 % of 165 is 163.35, stored as 163, and 6 x 163 = 978 leaves 2 mm, too little to ask
    // about.
    EXPECT_EQ(doc.CurrentY(), (LayoutAxis{1, 99, 6, 165, 163, 978, 2}));
    EXPECT_EQ(doc.LayoutWidth(), 1050);
}

TEST_F(LayoutSize, NineMillimetresPassQuietlyAndTenAreAsked) {
    CTesselToolRDoc& doc = SavedLayoutForRefit();
    prompt.answers = {PromptAnswer::kYes};
    // 182 mm is the 110 % limit, and a fourth pattern would need 4 x 149 = 596 mm even at 90 %, so
    // the gap cannot be closed.
    EXPECT_TRUE(doc.ApplyLayoutSize(555, 990));  // 3 x 182 mm leave 9 mm
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(doc.ApplyLayoutSize(556, 990));  // and 10 mm here
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(doc.CurrentX().remainder, 10);
}

TEST_F(LayoutSize, DeclinedGapShowsTheHintsAndTakesTheNewSize) {
    CTesselToolRDoc& doc = SavedLayoutForRefit();
    prompt.answers = {PromptAnswer::kNo};
    prompt.dialogSteps.push_back([](CSetRangeDlg& dialog, CUserPrompt& user) {
        // The hints are the nearest widths that leave at most 9 mm. Six patterns of 165 mm cover
        // 990 to 999; six of 167 or 168 mm, at 101 and 102 %, cover 1002 to 1008 + 9 = 1017.
        EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kWidthHintBelow).text, "990 - 999 mm");
        EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kWidthHintAbove).text, "1002 - 1017 mm");
        EXPECT_TRUE(dialog.LabelOf(CSetRangeDlg::kWidthHintBelow).visible);
        // The height of 990 mm is filled exactly by 6 x 165, so it needs no hints.
        EXPECT_FALSE(dialog.LabelOf(CSetRangeDlg::kHeightHintBelow).visible);
        EXPECT_FALSE(dialog.LabelOf(CSetRangeDlg::kHeightHintAbove).visible);
        EXPECT_EQ(dialog.LabelOf(CSetRangeDlg::kWidthRangeLabel).text, "149 - 3300 mm");
        EXPECT_EQ(dialog.widthEdit.Current().text, u"1000");
        // 1010 lies within the upper hint: 6 x 168 = 1008 leaves 2 mm, so no second question
        // follows.
        Retype(dialog.widthEdit, u"1010");
        return dialog.OnOK(user);
    });
    EXPECT_TRUE(doc.ApplyLayoutSize(1000, 990));

    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              "There will be an empty space on the fabric.\nDo you accept?\n"
              "    W : 90 mm    H : 0 mm");
    EXPECT_EQ(prompt.asked[0].caption, "Confirm");
    EXPECT_EQ(prompt.asked[0].icon, MessageIcon::kInformation);
    EXPECT_EQ(prompt.dialogsShown, 1);
    EXPECT_EQ(doc.LayoutWidth(), 1010);
    EXPECT_EQ(doc.LayoutHeight(), 990);
    EXPECT_EQ(doc.CurrentX(), (LayoutAxis{1, 102, 6, 165, 168, 1008, 2}));
    EXPECT_EQ(doc.CurrentY(), (LayoutAxis{1, 100, 6, 165, 165, 990, 0}));
}

TEST_F(LayoutSize, AcceptedGapIsStoredAsItIs) {
    // Unit mode 0 puts the question in inches: 90 mm / 25.4 is 3.54.
    CTesselToolRDoc& doc = SavedLayoutForRefit(0);
    prompt.answers = {PromptAnswer::kCancel};  // closing the box is no "No"
    EXPECT_TRUE(doc.ApplyLayoutSize(1000, 990));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              "There will be an empty space on the fabric.\nDo you accept?\n"
              "    W : 3.54 inch    H : 0.00 inch");
    EXPECT_EQ(doc.CurrentX().remainder, 90);
    EXPECT_EQ(doc.LayoutWidth(), 1000);
}

TEST_F(LayoutSize, CancelStoresNothing) {
    CTesselToolRDoc& doc = SavedLayoutForRefit();
    const LayoutAxis before = doc.CurrentX();
    prompt.answers = {PromptAnswer::kNo, PromptAnswer::kNo};
    // The first dialog gives a size that still leaves a gap; the second is cancelled.
    prompt.dialogSteps.push_back([](CSetRangeDlg& dialog, CUserPrompt& user) {
        // 1001 falls between the two hinted ranges, so the question comes back and uses up the
        // second No.
        Retype(dialog.widthEdit, u"1001");
        return dialog.OnOK(user);
    });
    EXPECT_FALSE(doc.ApplyLayoutSize(1000, 990));
    EXPECT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.dialogsShown, 2);
    EXPECT_EQ(doc.CurrentX(), before);
    EXPECT_EQ(doc.LayoutWidth(), 500);
    EXPECT_EQ(doc.LayoutHeight(), 500);
}

TEST_F(LayoutSize, SnapshotAndStoredRecord) {
    CTesselToolRDoc& doc = MakeDocument();
    host.mode = MultipleDesignLayout;
    // Unequal sides let the checks below notice a swap of width and height.
    doc.ApplyLayoutSize(1500, 500);
    doc.SnapshotReferenceAxes();
    EXPECT_EQ(doc.ReferenceX(), doc.CurrentX());
    EXPECT_EQ(doc.ReferenceY(), doc.CurrentY());
    const MultipleDesignInfo& info = doc.StoreMultipleDesignInfo();
    EXPECT_EQ(info.savedX, doc.CurrentX());
    EXPECT_EQ(info.savedY, doc.CurrentY());
    EXPECT_EQ(info.infoPresent, 1u);
    EXPECT_EQ(info.savedWidth, 1500);
    EXPECT_EQ(info.savedHeight, 500);
}

}  // namespace
}  // namespace tessel

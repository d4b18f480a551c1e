// The document's creation from the settings, its editing area, its readout, its error messages
// and the commands that change the working mode.
#include "document/last_error.h"
#include "document/string_ids.h"
#include "document/string_table.h"
#include "tests/document/document_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace tessel {
namespace {

using Document = testing::DocumentTest;

// Drives a document through its public calls and checks what it leaves in its axes, in the
// settings store, and in the host and prompt that record its output. MakeDocument writes the
// settings before it builds the document, because hoop, stitch limit and unit come from them at
// creation. A test then sets host.mode, which decides the panes that get text, and restores a
// layout or runs a command. Axis sizes are in millimetres; editing areas hold the two halves of a
// side in 0.1 mm.
TEST_F(Document, CreationTakesHoopModelAndUnitFromTheSettings) {
    struct Case {
        std::optional<std::uint32_t> machineType;
        int hoop;
        int stitchLimit;
        const char* model;
    };
    const std::array kCases = {
        Case{3, 31, 200000, "QX70 / Lumina 70 : T5"},
        Case{1, 31, 100000, "QX60 / Lumina 60 : T5"},
        Case{5, 43, 200000, "QX50 / Lumina 50 : T13"},
        Case{10, 43, 200000, "QX52 / Lumina 52L : T13"},
        Case{7, 43, 200000, "QX45 / QX40 : T13"},
        Case{2, 43, 200000, "-"},
        Case{std::nullopt, 43, 200000, "-"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.model);
        // MakeDocument destroys the document of the round before, so no reference to it may be
        // kept. The host lives on with its panes, so UpdateStatusReadout must rewrite the model
        // pane before it is read.
        CTesselToolRDoc& doc = MakeDocument(c.machineType);
        EXPECT_EQ(doc.HoopIndex(), c.hoop);
        EXPECT_EQ(doc.StitchLimit(), c.stitchLimit);
        doc.UpdateStatusReadout();
        EXPECT_EQ(host.panes[kPaneModel], c.model);
    }
    // A unit mode of 7 is not taken over: the document falls back to 1, millimetres.
    CTesselToolRDoc& fresh = MakeDocument(3, 7);
    EXPECT_EQ(fresh.UnitMode(), 1);
    EXPECT_EQ(fresh.LayoutWidth(), 500);
    EXPECT_EQ(fresh.IsFreshStart(), 1);
    EXPECT_EQ(fresh.WriteValues(), (std::pair{-1, 1}));
    EXPECT_EQ(fresh.Title(), "Untitled");
    EXPECT_EQ(fresh.CurrentX(), LayoutAxis{});
}

TEST_F(Document, MachineTypeOfTheWrongTypeGivesTheSmallHoop) {
    settings.CreateKey(SettingsHive::kCurrentUser, kProductKey, nullptr);
    settings.WriteString(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue, "3");
    // Built by hand because MakeDocument would store the machine type as a number. The text "3" is
    // not converted, so the hoop is not the 31 that the number 3 gives.
    CTesselToolRDoc doc(settings, prompt, host);
    EXPECT_EQ(doc.HoopIndex(), 43);
}

TEST_F(Document, EditingAreaIsThePatternBeforeScaling) {
    CTesselToolRDoc& doc = MakeDocument();
    const LayoutAxis x{1, 110, 5, 165, 182, 910, 90};  // ceil(182 x 100 / 110) = 166 mm
    const LayoutAxis y{1, 100, 6, 165, 175, 1050, 0};
    doc.RestoreLayout(1000, 1050, x, y);
    doc.ComputeEditArea();
    // 166 mm is 1660 tenths, so 830 to the left and right. The height is at 100 % and stays 175
    // mm, so 875 above and below.
    EXPECT_EQ(doc.EditArea(), (EditingArea{830, 875, 830, 875}));

    // An invalid axis, or one whose percent cannot scale, leaves the area as it was.
    LayoutAxis wider = x;
    // Taken alone, 200 mm at 110 % would give ceil(181.8) = 182 mm and halves of 910. The area
    // staying at 830 shows that a valid X is not applied while Y is invalid.
    wider.unitSize = 200;
    LayoutAxis invalid = y;
    invalid.valid = 0;
    doc.RestoreLayout(1000, 1050, wider, invalid);
    doc.ComputeEditArea();
    LayoutAxis unscalable = wider;
    unscalable.percent = 0;
    doc.RestoreLayout(1000, 1050, unscalable, y);
    doc.ComputeEditArea();
    EXPECT_EQ(doc.EditArea(), (EditingArea{830, 875, 830, 875}));
}

TEST_F(Document, SingleEditingSizeAndLastPatternSize) {
    CTesselToolRDoc& doc = MakeDocument();
    // 905 + 905 is 1810 tenths, so 181 mm, and 800 + 880 gives 168 mm. The axes take these sums,
    // while the editing area keeps the uneven halves.
    doc.SetSingleEditingSize(905, 800, 905, 880);
    EXPECT_EQ(doc.CurrentX(), (LayoutAxis{1, 100, 1, 181, 181, 181, 0}));
    EXPECT_EQ(doc.CurrentY(), (LayoutAxis{1, 100, 1, 168, 168, 168, 0}));
    EXPECT_EQ(doc.EditArea(), (EditingArea{905, 800, 905, 880}));

    host.mode = AdjustLastPatternSize;
    const LayoutAxis opened{1, 100, 3, 165, 165, 495, 5};
    doc.RestoreLayout(500, 500, opened, opened);
    // The design is stretched by whole percents: 160 mm of 165 is 96 %, which sews 158.4 mm.
    doc.SetLastPatternSize(170, 160, false);
    // 170 x 100 / 165 is 103.03, cut to 103 %, and 165 x 1.03 = 169.95 is stored as 170. The three
    // patterns of the opened axis become one, with no remainder.
    EXPECT_EQ(doc.CurrentX(), (LayoutAxis{1, 103, 1, 165, 170, 170, 0}));
    EXPECT_EQ(doc.CurrentY(), (LayoutAxis{1, 96, 1, 165, 158, 158, 0}));
    EXPECT_EQ(doc.LayoutWidth(), 500);
    EXPECT_EQ(host.panes[kPaneSingleUnitSize], " 170 x 158mm");
    // The flag also zeroes the overall size. A layout of 0 x 0 is the kind that
    // ModeAfterOpeningLayout sends to EditDesigns.
    doc.SetLastPatternSize(170, 160, true);
    EXPECT_EQ(doc.LayoutWidth(), 0);
    EXPECT_EQ(doc.LayoutHeight(), 0);
}

// An opened layout whose last pattern is resized differs from its file: closing must offer to
// save it. A size that stays as it was is no change.
TEST_F(Document, ANewLastPatternSizeIsAChangeToSave) {
    struct CCase {
        const char* what;
        int width;
        int height;
        bool clearLayoutSize;
        bool modified;
    };
    // The first and last case differ in the flag alone: the pattern keeps its 165 mm, but clearing
    // takes the overall size from 500 to 0, and that counts as a change.
    const std::array<CCase, 4> kCases{{{"the same size dragged", 165, 165, false, false},
                                       {"a wider pattern dragged", 170, 165, false, true},
                                       {"a lower pattern dragged", 165, 160, false, true},
                                       {"the same size from the dialog", 165, 165, true, true}}};
    for (const CCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CTesselToolRDoc& doc = MakeDocument();
        host.mode = AdjustLastPatternSize;
        const LayoutAxis opened{1, 100, 3, 165, 165, 495, 5};
        doc.RestoreLayout(500, 500, opened, opened);
        doc.SetLastPatternSize(c.width, c.height, c.clearLayoutSize);
        EXPECT_EQ(doc.IsModified(), c.modified);
    }
}

TEST_F(Document, HoopSizeOfBothHoops) {
    // In 0.1 mm: machine type 3 has the 220 mm hoop, type 5 the 180 mm one.
    EXPECT_EQ(MakeDocument(3).HoopSize(), (std::pair{2200, 2200}));
    EXPECT_EQ(MakeDocument(5).HoopSize(), (std::pair{1800, 1800}));
}

TEST_F(Document, PatternsOutsideNinetyToHundredTenPercent) {
    CTesselToolRDoc& doc = MakeDocument();
    // 90 and 110 are the limits and still count as inside; the last value, 89, is the one pattern
    // out of range.
    for (const int scale : {100, 90, 110, 89}) {
        doc.EmbCtrl().AddElement(std::make_unique<CEmbData>());
        doc.Patterns().back()->scale = scale;
    }
    // The pattern at index 0 is at 100 %, so the true result shows that the check goes on to later
    // patterns, up to the 89 at index 3.
    EXPECT_TRUE(doc.AnyPatternOutsideScaleRange(0));
    EXPECT_TRUE(doc.AnyPatternOutsideScaleRange(3));
    doc.Patterns().back()->scale = 111;
    EXPECT_TRUE(doc.AnyPatternOutsideScaleRange(3));
    doc.EmbCtrl().elements.pop_back();
    EXPECT_FALSE(doc.AnyPatternOutsideScaleRange(0));
    doc.WarnIfOutsideScaleRange();
    EXPECT_TRUE(prompt.shown.empty());
    doc.Patterns().front()->scale = 120;
    doc.WarnIfOutsideScaleRange();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].textId, kIdsSizeOutsideRange);
    EXPECT_EQ(prompt.shown[0].caption, "Warning");
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::kExclamation);
}

TEST_F(Document, StatusReadoutInBothUnitsAndEveryMode) {
    CTesselToolRDoc& doc = MakeDocument();
    host.mode = MultipleDesignLayout;
    // The width holds 3 x 165 = 495 mm and leaves 5, the height 5 x 200 = 1000 mm. The layout pane
    // therefore shows 495 where the overall pane shows 500.
    doc.ApplyLayoutSize(500, 1000);
    doc.UpdateStatusReadout();
    EXPECT_EQ(host.panes[kPaneOverallArea], " 500 x 1000mm");
    EXPECT_EQ(host.panes[kPaneLayoutSize], " 495 x 1000mm : 3 x 5");
    EXPECT_EQ(host.panes[kPaneSingleUnitSize], " 165 x 200mm");

    // Changing the unit rewrites every pane at once and keeps the choice.
    prompt.unitChoice = 0;
    doc.ChangeUnit();
    EXPECT_EQ(prompt.unitOffered, 1);
    EXPECT_EQ(host.panes[kPaneOverallArea], " 19.69 x 39.37inch");
    EXPECT_EQ(host.panes[kPaneLayoutSize], " 19.49 x 39.37inch : 3 x 5");
    EXPECT_EQ(host.panes[kPaneSingleUnitSize], " 6.50 x 7.87inch");
    EXPECT_EQ(settings.ReadDword(SettingsHive::kCurrentUser, kSettingsKey, kUnitModeValue), 0u);

    // The panes still hold the layout's text from above, so an empty pane here means that the
    // readout has wiped it.
    for (const LayoutMode mode : {StartPage, EditDesigns, AdjustLastPatternSize}) {
        host.mode = mode;
        doc.UpdateStatusReadout();
        EXPECT_EQ(host.panes[kPaneOverallArea], "") << mode;
        EXPECT_EQ(host.panes[kPaneLayoutSize], "") << mode;
        // Compares two truths, so it checks both ways: the pane is empty on the start page and has
        // text in the other two modes.
        EXPECT_EQ(host.panes[kPaneSingleUnitSize] == "", mode == StartPage) << mode;
        EXPECT_EQ(host.panes[kPaneModel], "QX70 / Lumina 70 : T5");
    }
}

TEST_F(Document, StatusReadoutWhileDragging) {
    CTesselToolRDoc& doc = MakeDocument();
    for (const LayoutMode mode : {StartPage, MultipleDesignLayout, CreateOriginalDesigns,
                                  EditDesigns, MultipleSetting, AdjustLastPatternSize}) {
        host.panes.clear();
        host.mode = mode;
        doc.UpdateStatusReadout(181, 170);
        const bool overall =
            mode != StartPage && mode != EditDesigns && mode != AdjustLastPatternSize;
        const bool single = mode == EditDesigns || mode == AdjustLastPatternSize;
        EXPECT_EQ(host.panes[kPaneOverallArea], overall ? " 181 x 170mm" : "") << mode;
        EXPECT_EQ(host.panes[kPaneLayoutSize], "") << mode;
        EXPECT_EQ(host.panes[kPaneSingleUnitSize], single ? " 181 x 170mm" : "") << mode;
        // Dragging leaves the model pane alone. The test asks with contains, since indexing the
        // map would insert the missing entry.
        EXPECT_FALSE(host.panes.contains(kPaneModel));
    }
}

TEST_F(Document, CancelledUnitDialogChangesNothing) {
    CTesselToolRDoc& doc = MakeDocument();
    // No unit choice has been scripted, which the prompt reports as a cancelled dialog. The empty
    // panes show that the readout is not refreshed either.
    doc.ChangeUnit();
    EXPECT_EQ(doc.UnitMode(), 1);
    EXPECT_TRUE(host.panes.empty());
}

TEST(LastError, MessagesOfEachCode) {
    struct Case {
        std::int32_t code;
        int messageId;
    };
    // A message id of 0 stands for a code that has no message.
    const std::array kCases = {
        Case{0, 0},     Case{1, 0},     Case{2, 10539}, Case{3, 10519},
        Case{4, 10534}, Case{5, 10537}, Case{6, 10536}, Case{7, 10513},
        Case{8, 10511}, Case{9, 10515}, Case{10, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        const std::optional<tagMessage> message = LastErrorMessage(c.code, 100000);
        if (c.messageId == 0) {
            EXPECT_FALSE(message);
            continue;
        }
        ASSERT_TRUE(message);
        EXPECT_EQ(message->textId, c.messageId);
        EXPECT_EQ(message->icon, MessageIcon::kInformation);
        // The stitch limit is put into this one text, so it cannot equal the plain string from the
        // table and is checked after the loop.
        if (c.code != kErrorTooManyStitches) {
            EXPECT_EQ(message->text, *LoadString(c.messageId));
        }
    }
    EXPECT_EQ(LastErrorMessage(kErrorTooManyStitches, 100000)->text,
              "Stitch counts exceed the limit (100000 stitches).");
}

TEST_F(Document, ShowingTheLastErrorClearsItUnlessItNeedsNoMessage) {
    CTesselToolRDoc& doc = MakeDocument();
    EXPECT_FALSE(doc.BuildLayoutDesign()) << "no patterns";
    doc.ShowLastError();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].textId, 10519);
    EXPECT_EQ(doc.LastError(), kErrorNone);

    prompt.shown.clear();
    // The refused file name sets an error without a message. ShowLastError then shows nothing and
    // leaves the code for the caller to read.
    EXPECT_FALSE(doc.LoadLayout("notes.txt"));
    doc.ShowLastError();
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(doc.LastError(), kErrorNotLayoutFile);
}

TEST_F(Document, StartPageResetsTheDocument) {
    CTesselToolRDoc& doc = MakeDocument();
    host.mode = EditDesigns;
    // Clearing patterns locks the editing size.
    doc.EmbCtrl().AddElement(std::make_unique<CEmbData>());
    doc.OnClearDesign();
    // Stops the test if the lock was not set, because the check after OnStartPage would otherwise
    // pass without proving a reset.
    ASSERT_TRUE(doc.IsEditingSizeLocked());
    doc.EndFreshStart();
    doc.SetPathName("/home/q/quilt.tly");
    EXPECT_EQ(doc.Title(), "quilt.tly");
    doc.SetSingleEditingSize(900, 900, 900, 900);
    doc.StoreMultipleDesignInfo();
    // OnClearDesign has emptied the patterns above, so a new one is needed to show that the start
    // page removes them too.
    doc.EmbCtrl().AddElement(std::make_unique<CEmbData>());
    doc.OnStartPage();
    EXPECT_EQ(host.mode, StartPage);
    EXPECT_EQ(host.shownScreen, kStartPageScreen);
    EXPECT_EQ(host.hints, std::vector<int>{1});
    EXPECT_EQ(doc.IsEditingSizeLocked(), 0);
    EXPECT_EQ(doc.IsFreshStart(), 1);
    EXPECT_EQ(doc.PathName(), "");
    EXPECT_EQ(doc.Title(), "Untitled");
    EXPECT_FALSE(doc.SavedLayoutInfo().savedX.valid);
    EXPECT_FALSE(doc.SavedLayoutInfo().savedY.valid);
    EXPECT_TRUE(doc.Patterns().empty());
}

TEST_F(Document, ClearDesignKeepsTheLayoutAndLocksTheSizeOnlyWhenPatternsExisted) {
    CTesselToolRDoc& doc = MakeDocument();
    host.mode = CreateOriginalDesigns;
    doc.OnClearDesign();
    EXPECT_EQ(doc.IsEditingSizeLocked(), 0);
    EXPECT_EQ(host.mode, CreateOriginalDesigns);
    EXPECT_EQ(host.shownScreen, kEditingScreen);

    doc.EmbCtrl().AddElement(std::make_unique<CEmbData>());
    // Before the second clear a pattern exists and the overall size is 0 x 0, where the first
    // clear ran on an empty document of the default size. The Y axis keeps its default unit size
    // of 0, hence "181 x 0mm" below.
    doc.RestoreLayout(0, 0, {1, 100, 1, 181, 181, 181, 0}, doc.CurrentY());
    doc.OnClearDesign();
    EXPECT_TRUE(doc.Patterns().empty());
    EXPECT_EQ(doc.IsEditingSizeLocked(), 1);
    EXPECT_EQ(host.mode, EditDesigns);
    EXPECT_EQ(doc.CurrentX().unitSize, 181);
    EXPECT_EQ(host.panes[kPaneSingleUnitSize], " 181 x 0mm");
}

TEST_F(Document, RefitModesSnapshotTheAxesAndOpenTheSizeDialog) {
    CTesselToolRDoc& doc = MakeDocument();
    doc.RestoreLayout(500, 500, {1, 100, 3, 165, 165, 495, 5}, doc.CurrentY());
    // The snapshot is taken from the axes as they stand, so the layout has to be restored before
    // the mode is entered.
    doc.EnterRefitMode(MultipleSetting);
    EXPECT_EQ(doc.ReferenceX(), doc.CurrentX());
    EXPECT_EQ(host.mode, MultipleSetting);
    EXPECT_EQ(host.shownScreen, kMultipleLayoutScreen);
    EXPECT_TRUE(host.editingSizeRequested);
    doc.EnterRefitMode(AdjustLastPatternSize);
    EXPECT_EQ(host.shownScreen, kSinglePatternScreen);

    EXPECT_EQ(doc.ModeAfterOpeningLayout(), CreateOriginalDesigns);
    // One side of 0 is not enough to count as a single design; both must be 0 before the mode
    // becomes EditDesigns.
    doc.RestoreLayout(0, 500, doc.CurrentX(), doc.CurrentY());
    EXPECT_EQ(doc.ModeAfterOpeningLayout(), CreateOriginalDesigns);
    doc.RestoreLayout(0, 0, doc.CurrentX(), doc.CurrentY());
    EXPECT_EQ(doc.ModeAfterOpeningLayout(), EditDesigns);
}

}  // namespace
}  // namespace tessel

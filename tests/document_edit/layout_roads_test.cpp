// One layout in each mode, from the start to the image for the machine.
#include "document/layout_build/built_in_designs.h"
#include "document/undo/record_list.h"
#include "tests/document_edit/layout_fixture.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using namespace test;

// All four modes end in WriteAndCheck. The two refit modes first go through SavedLayout and
// Reopen, so they start from a file on disk and not from a layout still in memory.
class LayoutRoad : public LayoutTest {
protected:
    // A saved layout of 5 x 5 patterns of 200 mm over 1000 x 1000 mm, with two patterns.
    std::filesystem::path SavedLayout() {
        CTesselToolRDoc& doc = MakeLayoutDocument(3);
        host.mode = CreateOriginalDesigns;
        doc.RestoreLayout(1000, 1000, kFiveOf200, kFiveOf200);
        doc.ComputeEditArea();
        doc.EmbCtrl().AddElement(MakeSquareAt(-400, 300, 200));
        doc.EmbCtrl().AddElement(MakeRectAt(300, -200, 250, 100));
        // EXPECT is used because an ASSERT macro returns without a value, which does not compile
        // in a function that returns a path.
        EXPECT_TRUE(doc.BuildLayoutDesign());
        const std::filesystem::path path = folder.path() / "quilt.tly";
        EXPECT_TRUE(doc.SaveLayoutFile(path.string()));
        return path;
    }
    CTesselToolRDoc& Reopen(const std::filesystem::path& path) {
        CTesselToolRDoc& doc = MakeLayoutDocument(3);
        // OpenLayout takes no path, so the file has to be queued in the scripted prompt before the
        // call.
        prompt.paths = {path.string()};
        EXPECT_TRUE(doc.OpenLayout());
        return doc;
    }
    void WriteAndCheck(CTesselToolRDoc& doc) {
        // The mark is set first so that finding it cleared below shows that writing to the machine
        // did it. A failed ASSERT leaves this helper, not the calling test; the one on the call
        // count keeps images[0] from being read out of range.
        doc.SetModifiedFlag();
        ASSERT_TRUE(doc.WriteLayoutToMachine());
        ASSERT_EQ(link.calls.size(), 1u);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(StoredDesignInfo(doc.SavedLayoutInfo()).acrossCount, doc.CurrentX().count);
        ExpectImageOfDocument(link.images[0]);
    }
};

TEST_F(LayoutRoad, MultipleDesignLayoutFromTheBuiltInCollection) {
    // The collection holds the one design the grid rule picks: 200 x 165 mm.
    const auto designPath = BuiltInDesignPath(folder.path(), 31, 0, 200, 165);
    std::filesystem::create_directories(designPath.parent_path());
    ASSERT_TRUE(
        WriteDesignFile(designPath, *MakeRect(-1000, -825, 1000, 825), nullptr, nullptr, 31));

    CTesselToolRDoc& doc = MakeLayoutDocument(3);
    host.mode = MultipleDesignLayout;
    ASSERT_TRUE(doc.ApplyLayoutSize(1500, 500));
    // Across, 200 mm at 107 % is 214 mm, and 7 x 214 = 1498 leaves 2 of 1500. Down, 3 x 165 = 495
    // leaves 5 of 500 with no stretch.
    EXPECT_EQ(doc.CurrentX(), (LayoutAxis{true, 107, 7, 200, 214, 1498, 2}));
    EXPECT_EQ(doc.CurrentY(), (LayoutAxis{true, 100, 3, 165, 165, 495, 5}));

    ASSERT_TRUE(doc.LoadBuiltInDesign());
    ASSERT_EQ(doc.Patterns().size(), 1u);
    EXPECT_EQ(doc.EditArea(), (EditingArea{1000, 825, 1000, 825}));
    CEmbData merged;
    // Bounds are recomputed on a copy, leaving the document's design as it was built. Coordinates
    // are tenths of a millimetre, so 2000 x 1.07 = 2140, with 2 units allowed for rounding.
    merged.Copy(doc.Design());
    merged.UpdateBounds();
    EXPECT_NEAR(merged.GetRect().right - merged.GetRect().left, 2140, 2)
        << "stretched to 107 % across";
    WriteAndCheck(doc);
}

TEST_F(LayoutRoad, MultipleSettingRefitsASavedLayout) {
    const auto path = SavedLayout();
    CTesselToolRDoc& doc = Reopen(path);
    doc.EnterRefitMode(MultipleSetting);
    ASSERT_TRUE(doc.ApplyLayoutSize(1050, 1000));
    EXPECT_EQ(doc.CurrentX(), (LayoutAxis{true, 105, 5, 200, 210, 1050, 0}));
    ASSERT_TRUE(doc.ReloadLayoutPatterns());
    EXPECT_EQ(doc.Patterns().size(), 2u);
    WriteAndCheck(doc);
}

TEST_F(LayoutRoad, AdjustLastPatternSizeResizesTheSavedPattern) {
    const auto path = SavedLayout();
    CTesselToolRDoc& doc = Reopen(path);
    doc.EnterRefitMode(AdjustLastPatternSize);
    // Both percentages are against the saved 200 mm: 190 / 200 = 95 % and 210 / 200 = 105 %.
    doc.SetLastPatternSize(190, 210, true);
    ASSERT_TRUE(doc.ReloadLayoutPatterns());
    EXPECT_EQ(doc.SavedLayoutInfo().savedWidth, 0);
    EXPECT_EQ(doc.SavedLayoutInfo().savedX.percent, 95);
    EXPECT_EQ(doc.SavedLayoutInfo().savedY.percent, 105);
    WriteAndCheck(doc);
}

TEST_F(LayoutRoad, CreateOriginalDesignsWithEditedPatterns) {
    CTesselToolRDoc& doc = MakeLayoutDocument(3);
    host.mode = CreateOriginalDesigns;
    ASSERT_TRUE(doc.ApplyLayoutSize(1000, 1000));
    doc.UseOwnPatternSize();
    doc.ComputeEditArea();
    CRecordList history;
    // A list without a document records nothing, so this comes before the first AddRecord.
    history.document = &doc;
    history.limit = CRecordList::kEditingScreenLimit;
    history.AddRecord(0);

    doc.EmbCtrl().AddElement(MakeRectAt(0, 0, 150, 60));
    doc.Patterns()[0]->selected = 1;
    ASSERT_TRUE(doc.EmbCtrl().MoveSelection(500, 400));
    ASSERT_TRUE(doc.EmbCtrl().RotateSelectionTo(30));
    ASSERT_TRUE(doc.EmbCtrl().CornerSelection());
    doc.SetModifiedFlag();
    // One snapshot covers adding, moving, turning and cornering, so the single Undo at the end
    // goes from four patterns to none.
    history.AddRecord(1);
    ASSERT_EQ(doc.Patterns().size(), 4u);

    ASSERT_TRUE(doc.BuildLayoutDesign());
    WriteAndCheck(doc);
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(doc.Patterns().empty()) << "back to the state on entering the editing screen";
}

}  // namespace
}  // namespace tessel

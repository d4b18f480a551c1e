/*
 * Steps a document back and forth through snapshots and checks what comes back: patterns,
 * selection, editing area and modified mark. The usual route is that Enter makes the document and
 * records its starting state, MoveFirst changes a pattern and records the result, and Undo or Redo
 * puts a recorded state back into the document. A snapshot is taken after the change it belongs
 * to, so undoing a change restores the record before it. Enter has to come first, since it gives
 * the history its document. The last two tests use the document's own history and records with no
 * document.
 */
#include "document/undo/record_list.h"
#include "document/undo/undo_history.h"

#include "tests/document_edit/layout_fixture.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using namespace test;

class Undo : public LayoutTest {
protected:
    // A document with one pattern at x = 0 and a history that begins with it, as on entering
    // the editing screen.
    CTesselToolRDoc& Enter(LayoutMode mode) {
        CTesselToolRDoc& doc = MakeLayoutDocument();
        host.mode = mode;
        doc.SetSingleEditingSize(1000, 1000, 1000, 1000);
        doc.EmbCtrl().AddElement(MakeSquareAt(0, 0, 50));
        // RestoresTheSingleEditingSizeOnlyForASinglePattern enters twice, so records of the former
        // document have to go before the new one is attached.
        history.Clear();
        history.limit = CRecordList::kEditingScreenLimit;
        history.document = &doc;
        history.AddRecord(0);
        return doc;
    }
    // An edit as the editing screen makes one: the change, the modified mark, the snapshot.
    void MoveFirst(int dx, int kind) {
        document->EmbCtrl().elements[0]->Offset(dx, 0);
        document->SetModifiedFlag();
        history.AddRecord(kind);
    }
    int FirstX() const { return document->Patterns()[0]->GetPositionPoint().x; }

    CRecordList history;
};

TEST_F(Undo, NothingToUndoRightAfterEntering) {
    Enter(CreateOriginalDesigns);
    EXPECT_FALSE(history.Undo());
    EXPECT_FALSE(history.Redo());
    // current is the index of the record the document stands at; the starting record is index 0
    // and counts as no change.
    EXPECT_EQ(history.current, 0);
    EXPECT_EQ(history.changeCount, 0);
}

TEST_F(Undo, UndoBackToTheStartMarksTheDocumentUnmodifiedAndRedoModifiedAgain) {
    CTesselToolRDoc& doc = Enter(CreateOriginalDesigns);
    MoveFirst(10, 1);
    MoveFirst(10, 1);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(FirstX(), 10);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(FirstX(), 0);
    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(FirstX(), 10);
    EXPECT_TRUE(doc.IsModified());

    // A save in between does not move the history's starting point.
    doc.SetModifiedFlag(false);
    ASSERT_TRUE(history.Undo());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Undo, RestoredPatternsAreFreshCopiesAndTheSelectionIsGone) {
    CTesselToolRDoc& doc = Enter(CreateOriginalDesigns);
    MoveFirst(10, 1);
    doc.Patterns()[0]->selected = 1;
    doc.EmbCtrl().currentElement = doc.Patterns()[0].get();
    ASSERT_TRUE(history.Undo());
    // currentElement is a plain pointer to a pattern that Undo replaces, so keeping it would leave
    // it pointing at something the document no longer holds.
    EXPECT_EQ(doc.EmbCtrl().currentElement, nullptr);
    EXPECT_FALSE(doc.EmbCtrl().HasSelection());
    // Goes back to record 0 a second time, which would fail if the first restore had handed its
    // elements over instead of copying them.
    ASSERT_TRUE(history.Redo());
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(FirstX(), 0) << "a record restores as often as it is asked";
    EXPECT_NE(doc.Patterns()[0].get(), history.records[0]->elements[0].get());
}

TEST_F(Undo, ANewEditCutsOffWhatRedoCouldHaveRestored) {
    Enter(CreateOriginalDesigns);
    MoveFirst(10, 1);
    MoveFirst(10, 1);
    ASSERT_TRUE(history.Undo());
    // From x = 10 this goes to -40 and takes the place of the record of x = 20, so the three
    // records are 0, 10 and -40.
    MoveFirst(-50, 2);
    EXPECT_EQ(history.records.size(), 3u);
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(FirstX(), -40);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(FirstX(), 10);
}

TEST_F(Undo, ARunOfTheSameKindIsOneStep) {
    CTesselToolRDoc& doc = Enter(CreateOriginalDesigns);
    doc.Patterns()[0]->selected = 1;
    for (int angle : {15, 30}) {
        ASSERT_TRUE(doc.EmbCtrl().RotateSelectionTo(angle));
        // The first pass adds a record after kind 0; the second finds kind 7 on top and overwrites
        // it with angle 30.
        history.ReplaceOrAddRecord(7);
    }
    MoveFirst(10, 1);
    // MoveFirst has already recorded kind 1, so this overwrites that record and the count stays at
    // three: start, rotation, move.
    history.ReplaceOrAddRecord(1);
    EXPECT_EQ(history.records.size(), 3u);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(doc.Patterns()[0]->angle, 30);
    EXPECT_EQ(FirstX(), 0);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(doc.Patterns()[0]->angle, 0) << "both rotations undone at once";
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Undo, KeepsTheNewest101RecordsAndStaysModifiedAtTheOldest) {
    CTesselToolRDoc& doc = Enter(CreateOriginalDesigns);
    // The starting record plus 101 moves makes 102, one too many, so the front one goes and the
    // rest hold x = 1 to 101. From the last of them, 100 steps back reach x = 1.
    for (int i = 1; i <= 101; ++i) MoveFirst(1, i);
    ASSERT_EQ(history.records.size(), 101u);
    EXPECT_EQ(history.current, 100);
    EXPECT_EQ(history.records.front()->kind, 1) << "the starting record was dropped";
    EXPECT_EQ(history.records.back()->kind, 101);
    EXPECT_EQ(history.changeCount, 101);

    int undone = 0;
    while (history.Undo()) ++undone;
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(FirstX(), 1);
    EXPECT_TRUE(doc.IsModified()) << "the unmodified state is no longer in the history";
}

TEST_F(Undo, RestoresTheSingleEditingSizeOnlyForASinglePattern) {
    CTesselToolRDoc& doc = Enter(EditDesigns);
    doc.SetSingleEditingSize(600, 500, 600, 500);
    history.AddRecord(3);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(doc.EditArea(), (EditingArea{1000, 1000, 1000, 1000}));
    // 1000 + 1000 tenths of a millimetre are 200 mm.
    EXPECT_EQ(doc.CurrentX().unitSize, 200);
    EXPECT_EQ(doc.EmbCtrl().areaLimit, doc.EditArea()) << "the controller limits to the same area";

    Enter(CreateOriginalDesigns);
    CTesselToolRDoc& layout = *document;
    // The grid is set after Enter took its snapshot, so the record that Undo restores was made
    // before there were 5 x 208 = 1040 mm across.
    layout.RestoreLayout(1040, 1000, {true, 104, 5, 200, 208, 1040, 0},
                         {true, 100, 5, 200, 200, 1000, 0});
    MoveFirst(10, 1);
    const LayoutAxis across = layout.CurrentX();
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(layout.CurrentX(), across) << "a layout's grid is not replaced by a snapshot's";
}

// A snapshot keeps the area as the user resized it, odd tenths and all, and Undo brings back
// exactly that.
TEST_F(Undo, ASnapshotLeavesTheEditingAreaAsTheUserSeesIt) {
    CTesselToolRDoc& doc = Enter(EditDesigns);
    const EditingArea resized{905, 800, 905, 875};
    doc.SetSingleEditingSize(resized.left, resized.top, resized.right, resized.bottom);
    history.AddRecord(3);
    EXPECT_EQ(doc.EditArea(), resized);
    MoveFirst(10, 1);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(doc.EditArea(), resized);
    EXPECT_EQ(FirstX(), 0);
}

// The document's own history: the steps either way, a fresh start, and a reset of the document
// (Start Page, an opened layout) that takes the patterns the steps would bring back.
TEST_F(Undo, TheDocumentsHistoryStepsBothWaysAndGoesWithAReset) {
    CTesselToolRDoc& doc = MakeLayoutDocument();
    host.mode = CreateOriginalDesigns;
    doc.EmbCtrl().AddElement(MakeSquareAt(0, 0, 50));
    CUndoHistory& steps = doc.UndoHistory();
    steps.Restart();
    EXPECT_FALSE(steps.CanUndo());
    EXPECT_FALSE(steps.CanRedo());
    doc.EmbCtrl().elements[0]->Offset(10, 0);
    steps.Add(1);
    EXPECT_TRUE(steps.CanUndo());
    EXPECT_FALSE(steps.CanRedo());
    ASSERT_TRUE(steps.Undo());
    EXPECT_FALSE(steps.CanUndo());
    EXPECT_TRUE(steps.CanRedo());

    doc.EmbCtrl().elements[0]->Offset(30, 0);
    steps.Add(1);
    steps.Restart();
    EXPECT_FALSE(steps.CanUndo()) << "a restart leaves nothing to undo";
    EXPECT_EQ(steps.Records().records.size(), 1u);

    doc.EmbCtrl().elements[0]->Offset(10, 0);
    steps.Add(1);
    ASSERT_TRUE(steps.Undo());
    // A redo step is pending here; if the reset left it in place, Redo would put a pattern into
    // the emptied document.
    doc.ResetDocument();
    EXPECT_FALSE(steps.CanUndo());
    EXPECT_FALSE(steps.CanRedo());
    EXPECT_FALSE(steps.Redo());
    EXPECT_TRUE(doc.Patterns().empty()) << "nothing of the former layout comes back";
}

TEST(RecordWithoutDocument, CaptureAndRestoreRefuse) {
    CRecord record;
    EXPECT_FALSE(record.Capture(nullptr));
    EXPECT_FALSE(record.Restore(nullptr));
    EXPECT_EQ(record.kind, -1);
    CRecordList history;
    // The refused capture adds no record, so current stays at -1 instead of pointing at an empty
    // slot.
    history.AddRecord(0);
    EXPECT_TRUE(history.records.empty());
    EXPECT_EQ(history.current, -1);
}

}  // namespace
}  // namespace tessel

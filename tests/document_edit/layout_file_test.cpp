/*
 * Saves layouts to real files in a temporary folder and opens them again, checking that sizes,
 * axes, patterns and paths survive and that a failure leaves the open document as it was. The
 * tests work at two levels: LoadLayoutFromPath and SaveLayoutFile take a path, while OpenLayout
 * and SaveLayout also go through the questions and file dialogs that the scripted prompt answers.
 * Answers and paths are used up in order, and a dialog without a path left counts as cancelled, so
 * a script has to be filled before the call that needs it. LoadLayoutFromPath leaves its error
 * code for the caller, whereas OpenLayout shows the message and ends with no code pending.
 */
#include "document/text_format.h"
#include "tests/document_edit/layout_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace tessel {
namespace {

using namespace test;

class LayoutFile : public LayoutTest {
protected:
    // A built layout of width x height mm with the given axes and one small pattern.
    CTesselToolRDoc& MakeBuiltLayout(std::uint32_t machine, int width, int height,
                                     const LayoutAxis& x, const LayoutAxis& y) {
        CTesselToolRDoc& doc = MakeLayoutDocument(machine);
        // A layout of 0 x 0 mm stands for a single pattern, which belongs to EditDesigns. Any
        // other size is a layout of repeated patterns and gets CreateOriginalDesigns. The pattern
        // has to be added before the build, which fails on an empty document.
        host.mode = width != 0 || height != 0 ? CreateOriginalDesigns : EditDesigns;
        doc.RestoreLayout(width, height, x, y);
        doc.ComputeEditArea();
        doc.EmbCtrl().AddElement(MakeSquareAt(100, 0, 300));
        EXPECT_TRUE(doc.BuildLayoutDesign());
        return doc;
    }
    // Afterwards document is still the one that saved the file, with its path set, and some tests
    // go on with it instead of opening the file.
    std::filesystem::path SavedLayout(const std::string& name, std::uint32_t machine, int width,
                                      int height, const LayoutAxis& x, const LayoutAxis& y) {
        CTesselToolRDoc& doc = MakeBuiltLayout(machine, width, height, x, y);
        const std::filesystem::path path = folder.path() / name;
        EXPECT_TRUE(doc.SaveLayoutFile(path.string()));
        return path;
    }
    std::string LastMessage() const { return prompt.shown.empty() ? "" : prompt.shown.back().text; }
    static std::string Bytes(const std::filesystem::path& path) {
        // Binary mode and stream buffer iterators keep each byte, line ends and blanks included,
        // so two results are equal just when the contents are.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(LayoutFile, AFiveByFiveLayoutReopensAsSaved) {
    const auto path = SavedLayout("quilt.tly", 3, 1000, 1000, kFiveOf200, kFiveOf200);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->PathName(), path.string());

    // A new document reads the file, so the values below come from the disk and not from the
    // document that wrote them.
    CTesselToolRDoc& doc = MakeLayoutDocument(3);
    ASSERT_TRUE(doc.LoadLayoutFromPath(path.string()));
    EXPECT_EQ(doc.CurrentX(), kFiveOf200);
    EXPECT_EQ(doc.CurrentY(), kFiveOf200);
    EXPECT_EQ(doc.LayoutWidth(), 1000);
    EXPECT_EQ(host.mode, CreateOriginalDesigns);
    EXPECT_EQ(host.shownScreen, kEditingScreen);
    EXPECT_FALSE(host.editingSizeRequested);
    EXPECT_EQ(doc.IsFreshStart(), 0);
    // 1100 units to each side of the centre make 220 mm, the hoop of this machine type.
    EXPECT_EQ(doc.EditArea(), (EditingArea{1100, 1100, 1100, 1100})) << "the whole hoop";
    ASSERT_EQ(doc.Patterns().size(), 1u);
    EXPECT_EQ(doc.Patterns()[0]->GetPositionPoint(), (POINT{100, 0}));
    // The file was saved for the same machine type, so there is no hoop question.
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(LayoutFile, ASinglePatternReopensWithItsUnitSizeAsTotal) {
    // 104 % of 150 is 156 and 96 % is 144. With a single pattern the total equals the unit size
    // and nothing remains. The percentages differ so that exchanged axes would be noticed.
    const LayoutAxis x{true, 104, 1, 150, 156, 156, 0};
    const LayoutAxis y{true, 96, 1, 150, 144, 144, 0};
    const auto path = SavedLayout("single.tly", 3, 0, 0, x, y);
    CTesselToolRDoc& doc = MakeLayoutDocument(3);
    ASSERT_TRUE(doc.LoadLayoutFromPath(path.string()));
    EXPECT_EQ(doc.CurrentX(), (LayoutAxis{true, 104, 1, 150, 156, 156, 0}));
    EXPECT_EQ(doc.CurrentY(), (LayoutAxis{true, 96, 1, 150, 144, 144, 0}));
    EXPECT_EQ(host.mode, EditDesigns);
}

TEST_F(LayoutFile, AnotherHoopIsOpenedOnlyWhenTheUserAgreesAndThenShrinks) {
    // Across, 110 % of 200 is 220, and five of them fill 1100 mm. Down, five of 165 make 825 of
    // the 830 mm, although the axis is stored with a remainder of 0.
    const LayoutAxis wide{true, 110, 5, 200, 220, 1100, 0};
    const LayoutAxis small{true, 100, 5, 165, 165, 825, 0};
    const auto path = SavedLayout("t5.tly", 3, 1100, 830, wide, small);

    CTesselToolRDoc& declined = MakeLayoutDocument(5);
    // No ends the load with its own code, which tells a refusal by the user from a file that
    // cannot be read.
    prompt.answers = {PromptAnswer::kNo};
    EXPECT_FALSE(declined.LoadLayoutFromPath(path.string()));
    EXPECT_EQ(declined.LastError(), kErrorHoopDeclined);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              "The current hoop size is different from the saved hoop size.\n"
              "Do you want to open the file using the current hoop size?");

    CTesselToolRDoc& doc = MakeLayoutDocument(5);
    prompt.answers = {PromptAnswer::kYes};
    ASSERT_TRUE(doc.LoadLayoutFromPath(path.string()));
    // The unit size comes down from 220 to 180 while the percent and the count stay. Five times
    // 180 is 900, which leaves 200 of the 1100 mm, and the base size follows from the percent: 180
    // / 1.10 is 163.6, rounded to 164.
    EXPECT_EQ(doc.CurrentX(), (LayoutAxis{true, 110, 5, 164, 180, 900, 200}));
    // A unit size of 165 is below 180 and is kept. The remainder is worked out anew, 830 - 825 =
    // 5, in place of the stored 0.
    EXPECT_EQ(doc.CurrentY(), (LayoutAxis{true, 100, 5, 165, 165, 825, 5})) << "small enough";
}

TEST_F(LayoutFile, AFailedOpenKeepsTheOpenLayoutAndSaysWhy) {
    CEmbData square;
    square.Copy(*MakeSquareAt(0, 0, 100));
    // A good record of five patterns of 200 mm over 1000 mm each way. The files below that carry a
    // record start from it, so each of them is refused for one reason.
    MultipleDesignInfo info{kFiveOf200, kFiveOf200, 1, 1000, 1000};
    std::vector<std::unique_ptr<CEmbNode>> many;
    for (int i = 0; i < 101; ++i) many.push_back(MakeSquareAt(0, 0, 100));
    CEmbData huge;
    // 1500 units to each side make a design of 300 mm, too large for the 220 mm hoop.
    huge.Copy(*MakeSquareAt(0, 0, 1500));
    ASSERT_TRUE(WriteDesignFile(folder.path() / "plain.qst", square, nullptr, nullptr, 31));
    ASSERT_TRUE(WriteDesignFile(folder.path() / "norecord.qsi", square, nullptr, nullptr, 31));
    ASSERT_TRUE(WriteDesignFile(folder.path() / "many.tly", square, &many, &info, 31));
    ASSERT_TRUE(WriteDesignFile(folder.path() / "huge.tly", huge, nullptr, &info, 31));
    MultipleDesignInfo damaged = info;
    damaged.savedX.percent = 0;  // would divide the base size by zero
    ASSERT_TRUE(WriteDesignFile(folder.path() / "damaged.tly", square, nullptr, &damaged, 31));
    damaged.savedX.percent = 2000000000;  // would stretch the design beyond any coordinate
    ASSERT_TRUE(WriteDesignFile(folder.path() / "stretched.tly", square, nullptr, &damaged, 31));
    // Each of the three records is skipped, so the file names patterns but yields none, and it has
    // to be refused instead of opening empty.
    std::vector<std::unique_ptr<CEmbNode>> unusable;
    for (int i = 0; i < 3; ++i) {
        unusable.push_back(MakeSquareAt(0, 0, 100));
        unusable.back()->scale = 0;  // no edit makes it: the record is skipped on reading
    }
    ASSERT_TRUE(WriteDesignFile(folder.path() / "unusable.tly", square, &unusable, &info, 31));

    const auto open = SavedLayout("open.tly", 3, 1000, 1000, kFiveOf200, kFiveOf200);

    struct Case {
        const char* name;
        const char* message;
    };
    constexpr const char* kUnreadable = "Failed to open the file.\n\"%s\" is not a layout file, "
                                        "or it is damaged.";
    const std::array cases{
        Case{"plain.qst", kUnreadable},
        Case{"missing.tly", "Failed to open the file.\n\"missing.tly\" cannot be found."},
        Case{"norecord.qsi", kUnreadable},
        Case{"many.tly", "Number of the imported pattern exceeds the limit (100 patterns)."},
        Case{"damaged.tly", kUnreadable},
        Case{"stretched.tly", kUnreadable},
        Case{"unusable.tly", kUnreadable},
        Case{"huge.tly", "The embroidery design is larger than the hoop size."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTesselToolRDoc& doc = MakeLayoutDocument(3);
        prompt.paths = {open.string()};
        ASSERT_TRUE(doc.OpenLayout());
        // Moves the pattern from 100 to 110, a change that exists in memory only. A failed open
        // that read open.tly again to recover would bring back 100.
        doc.Patterns().front()->SetPosition(110, 0);
        doc.SetModifiedFlag();
        const std::size_t records = doc.Design().GetRecordCount();
        // Opening open.tly has already added an entry, so the list is emptied to show that the
        // failed open adds none.
        host.recentFiles.clear();
        prompt.shown.clear();
        // The document is modified, so OpenLayout asks about saving first. No lets it go on to the
        // file dialog, yet the changes must still be there, and still marked unsaved, once the
        // open has failed.
        prompt.answers = {PromptAnswer::kNo};
        prompt.paths = {(folder.path() / c.name).string()};
        EXPECT_FALSE(doc.OpenLayout());
        EXPECT_EQ(LastMessage(), FormatText(c.message, c.name));
        // The message has been shown, so no code may remain for a later ShowLastError to repeat.
        EXPECT_EQ(doc.LastError(), kErrorNone);
        ASSERT_EQ(doc.Patterns().size(), 1u);
        EXPECT_EQ(doc.Patterns().front()->GetPositionPoint().x, 110);
        // The built design has to survive along with the patterns, or a later save would write
        // something else than the screen shows.
        EXPECT_EQ(doc.Design().GetRecordCount(), records);
        EXPECT_EQ(doc.CurrentX(), kFiveOf200);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.Title(), "open.tly");
        EXPECT_EQ(doc.PathName(), open.string());
        EXPECT_TRUE(host.recentFiles.empty());
    }
}

TEST_F(LayoutFile, ALayoutRecordBeyondTheLongestLayoutIsRefused) {
    CEmbData square;
    square.Copy(*MakeSquareAt(0, 0, 100));
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*damage)(MultipleDesignInfo&);
        bool opens;
    };
    // The first case sits on the limits of 3300 mm and 1000 % and opens, even though 1000 % of the
    // base size 200 does not give the stored unit size of 200: the ranges are checked, not whether
    // the fields agree. The others go one step outside a range in a single field and are refused.
    const Case cases[] = {
        {"3300 mm at 1000 %", [](MultipleDesignInfo& i) {
             i.savedWidth = 3300;
             i.savedX.percent = 1000;
         }, true},
        {"3301 mm wide", [](MultipleDesignInfo& i) { i.savedWidth = 3301; }, false},
        {"a percent of 1001", [](MultipleDesignInfo& i) { i.savedX.percent = 1001; }, false},
        {"3301 patterns down", [](MultipleDesignInfo& i) { i.savedY.count = 3301; }, false},
        {"a negative count", [](MultipleDesignInfo& i) { i.savedX.count = -1; }, false},
        {"a pattern of 3301 mm", [](MultipleDesignInfo& i) { i.savedY.unitSize = 3301; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is made anew for each case, so that the damage of one does not carry over to
        // the next.
        MultipleDesignInfo info{kFiveOf200, kFiveOf200, 1, 1000, 1000};
        c.damage(info);
        const auto path = folder.path() / "record.tly";
        ASSERT_TRUE(WriteDesignFile(path, square, nullptr, &info, 31));
        CTesselToolRDoc& doc = MakeLayoutDocument(3);
        EXPECT_EQ(doc.LoadLayoutFromPath(path.string()), c.opens);
        EXPECT_EQ(doc.LastError(), c.opens ? kErrorNone : kErrorOpenFailed);
    }
}

TEST_F(LayoutFile, OpenOffersLayoutAndPictureFilesAndRemembersThePath) {
    const auto path = SavedLayout("quilt.tly", 3, 1000, 1000, kFiveOf200, kFiveOf200);
    CTesselToolRDoc& doc = MakeLayoutDocument(3);
    doc.EmbCtrl().AddElement(MakeSquareAt(0, 0, 100));
    // Clearing the design locks the editing size. The check that it is locked makes the 0 after
    // opening meaningful: opening a layout releases the lock.
    doc.OnClearDesign();
    ASSERT_TRUE(doc.IsEditingSizeLocked());
    prompt.paths = {path.string()};
    ASSERT_TRUE(doc.OpenLayout());
    ASSERT_EQ(prompt.fileDialogs.size(), 1u);
    EXPECT_EQ(prompt.fileDialogs[0].filter, "TLY File (*.tly)|*.tly|QSI File (*.qsi)|*.qsi||");
    EXPECT_EQ(prompt.fileDialogs[0].defaultExtension, "tly");
    EXPECT_EQ(prompt.fileDialogs[0].initialName, "");
    EXPECT_EQ(doc.Title(), "quilt.tly");
    EXPECT_EQ(doc.PathName(), path.string());
    EXPECT_EQ(doc.IsEditingSizeLocked(), 0);
    EXPECT_EQ(host.recentFiles, std::vector<std::string>{path.string()});

    // The one scripted path has been used, so this dialog is cancelled, and the path of the open
    // layout stays.
    EXPECT_FALSE(doc.OpenLayout()) << "cancelled";
    EXPECT_EQ(doc.PathName(), path.string());

    // With unsaved changes the question comes before the file dialog. Cancel stops there, so the
    // count stays at the two dialogs shown so far and the scripted path is not taken.
    doc.SetModifiedFlag();
    prompt.answers = {PromptAnswer::kCancel};
    prompt.paths = {path.string()};
    EXPECT_FALSE(doc.OpenLayout());
    EXPECT_EQ(prompt.fileDialogs.size(), 2u) << "no dialog after Cancel on the unsaved changes";
    EXPECT_EQ(doc.Patterns().size(), 1u);
}

TEST_F(LayoutFile, ALayoutFromAPictureFileIsSavedUnderANewName) {
    const auto qsi = SavedLayout("quilt.qsi", 3, 1000, 1000, kFiveOf200, kFiveOf200);
    CTesselToolRDoc& doc = MakeLayoutDocument(3);
    prompt.paths = {qsi.string()};
    ASSERT_TRUE(doc.OpenLayout());
    const auto tly = folder.path() / "quilt.tly";
    // The document has a path, but it ends in .qsi, so saving asks for a name instead of writing
    // over the picture file. The old name is offered, and the chosen .tly path becomes the one the
    // document keeps.
    prompt.paths = {tly.string()};
    ASSERT_TRUE(doc.SaveLayout());
    ASSERT_EQ(prompt.fileDialogs.size(), 2u);
    EXPECT_EQ(prompt.fileDialogs[1].filter, "TLY File (*.tly)|*.tly||");
    EXPECT_EQ(prompt.fileDialogs[1].initialName, "quilt.qsi");
    EXPECT_EQ(doc.PathName(), tly.string());
    EXPECT_EQ(host.recentFiles.back(), tly.string());
    const auto back = ReadLayoutFile(tly);
    ASSERT_TRUE(back->ok);
    // Both sides go through StoredDesignInfo, so the record in the file and that of the document
    // are compared in the same form.
    EXPECT_EQ(StoredDesignInfo(back->info), StoredDesignInfo(doc.SavedLayoutInfo()));
}

TEST_F(LayoutFile, AWritableLayoutIsSavedInPlaceAndAReadOnlyOneAsksForAName) {
    const auto path = SavedLayout("quilt.tly", 3, 1000, 1000, kFiveOf200, kFiveOf200);
    // This document already has the path of a .tly file it may write to, which is why the first
    // save shows no dialog.
    CTesselToolRDoc& doc = *document;
    // The pattern moves from 100 to 150, and reading 150 from the file proves that the save
    // reached the disk.
    doc.Patterns()[0]->Offset(50, 0);
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.SaveLayout());
    EXPECT_TRUE(prompt.fileDialogs.empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(ReadLayoutFile(path)->patterns[0]->GetPositionPoint(), (POINT{150, 0}));

    // Takes away the right to write. Saving then has to ask for another name, and as no path is
    // scripted the dialog is cancelled.
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // The contents are taken before the attempt, to show that a cancelled save neither empties nor
    // alters the file.
    const std::string before = Bytes(path);
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.SaveLayout()) << "the name dialog was cancelled";
    EXPECT_EQ(prompt.fileDialogs.size(), 1u);
    EXPECT_EQ(prompt.fileDialogs[0].initialName, "quilt.tly");
    EXPECT_EQ(Bytes(path), before);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(LayoutFile, SavingFromTheEditingScreenShowsTheLockPreviewFirst) {
    CTesselToolRDoc& doc = MakeBuiltLayout(3, 1000, 1000, kFiveOf200, kFiveOf200);
    // The square has no lock marks, so a second pattern with both marks gives the preview
    // something to show.
    doc.EmbCtrl().AddElement(MakeBlock(
        {S(10, 0), Command(kLockInEnd), S(0, 0), Command(kLockOutStart), S(0, 0), S(5, 5), End()}));
    host.shownScreen = kEditingScreen;
    prompt.previewAnswer = false;
    // The path is scripted before the first save, which must not use it up: the preview is
    // cancelled before the name dialog. The second save then takes it.
    prompt.paths = {(folder.path() / "locked.tly").string()};
    EXPECT_FALSE(doc.SaveLayout());
    EXPECT_EQ(prompt.previewsShown, 1);
    EXPECT_TRUE(prompt.fileDialogs.empty()) << "Cancel in the preview stops the save";

    // The preview answer is still false, so a preview on this screen would stop the save. That it
    // succeeds shows that none was run.
    host.shownScreen = kSinglePatternScreen;
    ASSERT_TRUE(doc.SaveLayout());
    EXPECT_EQ(prompt.previewsShown, 1) << "only the editing screen previews";
}

TEST_F(LayoutFile, AFailedWriteSaysSoAndKeepsTheDocumentModified) {
    CTesselToolRDoc& doc = MakeBuiltLayout(3, 1000, 1000, kFiveOf200, kFiveOf200);
    doc.SetModifiedFlag();
    // The folders no and such do not exist, so the file cannot be created.
    EXPECT_FALSE(doc.SaveLayoutFile((folder.path() / "no" / "such" / "q.tly").string()));
    EXPECT_EQ(LastMessage(), "Failed to save the file.");
    EXPECT_EQ(prompt.shown.back().icon, MessageIcon::kNone);
    EXPECT_TRUE(doc.IsModified());
    // Emptied so that the silence after q.txt can be told from the message of the save before it.
    prompt.shown.clear();
    EXPECT_FALSE(doc.SaveLayoutFile((folder.path() / "q.txt").string()));
    EXPECT_TRUE(prompt.shown.empty()) << "not a design file: no message";
    // A stitch file of other programs would keep neither the patterns nor the layout.
    EXPECT_FALSE(doc.SaveLayoutFile((folder.path() / "q.dst").string()));
    EXPECT_EQ(LastMessage(), "Failed to save the file.");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "q.dst"));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(LayoutFile, SaveChangesNamesTheFileTitle) {
    const auto path = SavedLayout("quilt.tly", 3, 1000, 1000, kFiveOf200, kFiveOf200);
    CTesselToolRDoc& doc = *document;
    doc.SetModifiedFlag();
    // One answer per question: Cancel makes the caller stop, No lets it go on with the changes
    // still unsaved, and Yes saves to the known path and clears the flag. The fourth call finds
    // nothing modified and asks nothing.
    prompt.answers = {PromptAnswer::kCancel, PromptAnswer::kNo, PromptAnswer::kYes};
    EXPECT_FALSE(doc.AskSaveChanges());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "Save changes to quilt.tly");
    EXPECT_TRUE(doc.AskSaveChanges());
    EXPECT_TRUE(doc.IsModified()) << "No leaves the changes unsaved";
    EXPECT_TRUE(doc.AskSaveChanges());
    EXPECT_FALSE(doc.IsModified()) << "Yes saved them";
    EXPECT_TRUE(doc.AskSaveChanges());
    EXPECT_EQ(prompt.asked.size(), 3u) << "nothing to ask once saved";

    // After the reset there is no file title, so the question names Untitled.
    doc.ResetDocument();
    doc.EmbCtrl().AddElement(MakeSquareAt(0, 0, 10));
    doc.SetModifiedFlag();
    prompt.answers = {PromptAnswer::kCancel};
    EXPECT_FALSE(doc.AskSaveChanges());
    EXPECT_EQ(prompt.asked.back().text, "Save changes to Untitled");

    // The flag is set but no pattern is left, so the call returns true without a question and
    // clears the flag itself. The count of 4 is the three questions above and the one about
    // Untitled.
    doc.EmbCtrl().DeleteAll();
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.AskSaveChanges()) << "without patterns there is nothing to lose";
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(prompt.asked.size(), 4u);
    (void)path;
}

}  // namespace
}  // namespace tessel

/*
 * Joins the patterns of a document into one design and checks what comes out: the stitches, the
 * limits that stop a build, and the ways the result leaves the document, to the machine library or
 * to a stitch file. Patterns are added first, then BuildLayoutDesign runs, and writing or
 * exporting follows, because both work on the built design. A failed build leaves a code in
 * LastError, and ShowLastError turns that code into a message, while loading the built-in design,
 * writing and exporting show their messages themselves. The scripted prompt and the recorded
 * library calls let the tests see each of these effects.
 */
#include "document/string_ids.h"
#include "model/convert/emb_convert.h"
#include "model/convert/emb_tessel_convert.h"
#include "tests/document_edit/layout_fixture.h"
#include "tests/support/stream_check.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using namespace test;

// A block of about the given number of records that stays within 1 mm of its origin.
std::unique_ptr<CEmbData> MakeDenseBlock(int records) {
    // Steps of +10 and -10 take turns, so the needle swings between two points however many
    // records are asked for. The closing End counts as one of them, hence records - 1 stitches.
    std::vector<tagStatchData> stream;
    for (int i = 0; i < records - 1; ++i) stream.push_back(i % 2 ? S(-10, 0) : S(10, 0));
    stream.push_back(End());
    return MakeBlock(std::move(stream));
}

class LayoutBuild : public LayoutTest {
protected:
    // A single 200 x 200 mm pattern at 100 %.
    CTesselToolRDoc& MakePatternDocument(std::optional<std::uint32_t> machineType = 3) {
        CTesselToolRDoc& doc = MakeLayoutDocument(machineType);
        host.mode = EditDesigns;
        // The four distances run from the centre in tenths of a millimetre: 1000 to each side
        // makes 2000 units, or 200 mm, across and down.
        doc.SetSingleEditingSize(1000, 1000, 1000, 1000);
        return doc;
    }
    // Gives an empty text when nothing was shown, since back() on an empty vector is undefined.
    std::string LastMessage() const { return prompt.shown.empty() ? "" : prompt.shown.back().text; }
};

TEST_F(LayoutBuild, WithoutPatternsThereIsNoDesign) {
    CTesselToolRDoc& doc = MakePatternDocument();
    EXPECT_FALSE(doc.BuildLayoutDesign());
    EXPECT_EQ(doc.LastError(), kErrorDesignData);
}

TEST_F(LayoutBuild, APatternStickingOutIsPushedBackAndTheBuildGoesOn) {
    CTesselToolRDoc& doc = MakePatternDocument();
    // With a half size of 100 the square reaches 1050 to the right and -1080 at the bottom, 50 and
    // 80 units beyond the area. Pushing it back by those amounts gives (900, -900).
    doc.EmbCtrl().AddElement(MakeSquareAt(950, -980, 100));
    ASSERT_TRUE(doc.BuildLayoutDesign());
    EXPECT_EQ(doc.LastError(), kErrorNone);
    EXPECT_EQ(doc.Patterns()[0]->GetPositionPoint(), (POINT{900, -900}));
    // The bounds are worked out on a copy of the built design. Its edges at exactly 1000 and -1000
    // show that the join used the corrected position and not the one the pattern was added with.
    CEmbData merged;
    merged.Copy(doc.Design());
    merged.UpdateBounds();
    EXPECT_EQ(merged.GetRect().right, 1000);
    EXPECT_EQ(merged.GetRect().bottom, -1000);
}

TEST_F(LayoutBuild, APatternWiderThanTheAreaIsPinnedLeftAndFailsAsLargerThanTheHoop) {
    CTesselToolRDoc& doc = MakePatternDocument();
    // The pattern is 2400 units wide and the area 2000. With its left edge moved to -1000 it still
    // ends at 1400, so no shift can make it fit and the build fails.
    doc.EmbCtrl().AddElement(MakeRectAt(300, 0, 1200, 100));
    EXPECT_FALSE(doc.BuildLayoutDesign());
    EXPECT_EQ(doc.LastError(), kErrorOutsideEditingArea);
    EXPECT_EQ(doc.Patterns()[0]->GetRect().left, -1000);
    doc.ShowLastError();
    EXPECT_EQ(LastMessage(), "The embroidery design is larger than the hoop size.");
}

TEST_F(LayoutBuild, OnlyALayoutOutside100PercentIsResized) {
    CTesselToolRDoc& doc = MakePatternDocument();
    doc.EmbCtrl().AddElement(MakeSquareAt(-300, 0, 200));
    doc.EmbCtrl().AddElement(MakeSquareAt(300, 100, 150));
    CEmbData flat;
    // The expected stream is joined from the same two patterns by the converter alone. At 100 %
    // the build must match it record for record, so no rounding from a resize may creep in.
    ASSERT_TRUE(CEmbConvert().Convert(&flat, {doc.Patterns()[0].get(), doc.Patterns()[1].get()}));

    ASSERT_TRUE(doc.BuildLayoutDesign());
    EXPECT_EQ(Pairs(doc.Design().records), Pairs(flat.records));

    // The two percentages differ, so swapped axes would show. The expected stream is the joined
    // one resized once, not separately resized patterns put together.
    StretchLayout(doc, 107, 93);
    CEmbData stretched;
    stretched.Copy(flat);
    ASSERT_TRUE(CEmbTesselConvert().Resize(&stretched, 107, 93));
    ASSERT_TRUE(doc.BuildLayoutDesign());
    EXPECT_EQ(Pairs(doc.Design().records), Pairs(stretched.records));
}

TEST_F(LayoutBuild, TwoHundredLayersPassAndTwoHundredAndOneDoNot) {
    // The two counts sit on either side of the limit. MakeRect draws one outline per section, so
    // the layer count is the number passed in.
    for (int layers : {200, 201}) {
        SCOPED_TRACE(layers);
        CTesselToolRDoc& doc = MakePatternDocument();
        doc.EmbCtrl().AddElement(MakeRect(-100, -100, 100, 100, layers));
        ASSERT_EQ(doc.Patterns()[0]->GetLayerCount(), layers);
        EXPECT_EQ(doc.BuildLayoutDesign(), layers == 200);
        EXPECT_EQ(doc.LastError(), layers == 200 ? kErrorNone : kErrorTooManyLayers);
    }
}

TEST_F(LayoutBuild, TheStitchLimitIsTheMachines) {
    for (std::uint32_t machine : {1u, 3u}) {
        SCOPED_TRACE(machine);
        CTesselToolRDoc& doc = MakePatternDocument(machine);
        // 100010 records are ten more than the 100000 that machine type 1 allows, and type 3 still
        // takes them.
        doc.EmbCtrl().AddElement(MakeDenseBlock(100010));
        const bool built = doc.BuildLayoutDesign();
        EXPECT_EQ(built, machine == 3);
        // The type that builds has no error to show, so the checks below are for type 1.
        if (built) continue;
        EXPECT_EQ(doc.LastError(), kErrorTooManyStitches);
        doc.ShowLastError();
        EXPECT_EQ(LastMessage(), "Stitch counts exceed the limit (100000 stitches).");
    }
}

TEST_F(LayoutBuild, ReloadingNeedsOneToAHundredPatternsAndSaysNothingItself) {
    CEmbData design;
    // The three files hold the same design and no layout record, so the result depends on the
    // pattern list alone: absent, one over the limit of 100, or two patterns.
    design.Copy(*MakeSquareAt(0, 0, 100));
    std::vector<std::unique_ptr<CEmbNode>> many;
    for (int i = 0; i < 101; ++i) many.push_back(MakeSquareAt(0, 0, 100));
    std::vector<std::unique_ptr<CEmbNode>> two;
    two.push_back(MakeSquareAt(-300, 0, 100));
    two.push_back(MakeSquareAt(300, 0, 100));
    struct Case {
        const char* name;
        const std::vector<std::unique_ptr<CEmbNode>>* patterns;
        bool result;
    };
    for (const Case& c : {Case{"none.tly", nullptr, false}, Case{"many.tly", &many, false},
                          Case{"two.tly", &two, true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteDesignFile(folder.path() / c.name, design, c.patterns, nullptr, 31));
        CTesselToolRDoc& doc = MakePatternDocument();
        doc.SetPathName((folder.path() / c.name).string());
        EXPECT_FALSE(doc.LoadLayout("notes.txt"));  // a code left by an earlier operation
        EXPECT_EQ(doc.ReloadLayoutPatterns(), c.result);
        // For two.tly the code must be kErrorNone although the failed LoadLayout left another one,
        // so a reload that succeeds has to clear it.
        EXPECT_EQ(doc.LastError(), c.result ? kErrorNone : kErrorNotLayoutFile);
        EXPECT_TRUE(prompt.shown.empty());
        EXPECT_EQ(doc.Patterns().size(), c.result ? 2u : 0u);
    }
    // A file that is not there gets a different code from one whose number of patterns is wrong.
    CTesselToolRDoc& doc = MakePatternDocument();
    doc.SetPathName((folder.path() / "missing.tly").string());
    EXPECT_FALSE(doc.ReloadLayoutPatterns());
    EXPECT_EQ(doc.LastError(), kErrorDesignData);
}

TEST_F(LayoutBuild, AMissingBuiltInDesignSaysSoAndLeavesThePatterns) {
    CTesselToolRDoc& doc = MakePatternDocument();
    doc.EmbCtrl().AddElement(MakeSquareAt(0, 0, 100));
    doc.RestoreLayout(500, 500, {.baseSize = 165}, {.baseSize = 135});
    EXPECT_FALSE(doc.LoadBuiltInDesign());
    EXPECT_EQ(LastMessage(), "Failed to open the file.");
    // The square added above is still there: a load that fails must not empty the document first.
    EXPECT_EQ(doc.Patterns().size(), 1u);
}

TEST_F(LayoutBuild, TheMachineImageGoesToTheLibraryUnderTheTitlesName) {
    CTesselToolRDoc& doc = MakePatternDocument(6);
    doc.EmbCtrl().AddElement(MakeSquareAt(0, 0, 100));
    ASSERT_TRUE(doc.BuildLayoutDesign());
    // The library gets the title with its extension exchanged, so quilt.tly becomes quilt.qsi.
    doc.SetTitle("quilt.tly");
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.WriteLayoutToMachine());
    ASSERT_EQ(link.calls.size(), 1u);
    const tagWriteSendCall& call = link.calls[0];
    EXPECT_EQ(call.fileName, "quilt.qsi");
    EXPECT_EQ(call.argumentCount, 11);
    EXPECT_EQ(call.linkFlag, 0) << "models 6 and 7 never link, USB library or not";
    EXPECT_EQ(call.model, 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.WriteFolder(), "/media/quilt-stick") << "kept for the next write";
    EXPECT_EQ(doc.WriteValues().first, 0);
    ExpectImageOfDocument(link.images[0]);

    // The reset drops the title, which is why the second file name is Untitled.qsi. The design is
    // built again so that the write gets as far as the library, whose result of 0 then means
    // failure.
    doc.ResetDocument();
    doc.EmbCtrl().AddElement(MakeSquareAt(0, 0, 100));
    ASSERT_TRUE(doc.BuildLayoutDesign());
    doc.SetModifiedFlag();
    link.result = 0;
    EXPECT_FALSE(doc.WriteLayoutToMachine());
    EXPECT_EQ(link.calls.back().fileName, "Untitled.qsi");
    EXPECT_TRUE(doc.IsModified()) << "a write the library did not finish changes nothing";
}

// A pattern with tie-in and tie-off stitches between its lock marks.
std::unique_ptr<CEmbData> MakeLockedPattern(int x) {
    auto block = MakeBlock({Jump(), S(5, 5), Command(kLockInEnd), S(3, 4), S(20, 0), S(0, 30),
                            Command(kLockOutStart), S(0, 2), S(1, 1), End()});
    block->SetPosition(x, 0);
    return block;
}

TEST_F(LayoutBuild, ExportWritesTheJoinedDesignAsDstOrExp) {
    CTesselToolRDoc& doc = MakePatternDocument();
    doc.EmbCtrl().AddElement(MakeLockedPattern(-300));
    doc.EmbCtrl().AddElement(MakeLockedPattern(300));
    doc.EmbCtrl().AddElement(MakeSquareAt(0, 400, 150));
    // Guards the test itself: without lock marks in the patterns the export would not be tried on
    // them.
    ASSERT_TRUE(doc.EmbCtrl().AnyHasLockMarks());
    ASSERT_TRUE(doc.BuildLayoutDesign());
    doc.SetTitle("border.tly");
    // The suggested name is border.dst both times, and the extension of the chosen path decides
    // the format. The files are read back and compared by needle points and layer count, not by
    // raw records.
    for (const char* name : {"border.dst", "border.exp"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = folder.path() / name;
        prompt.paths.push_back(path.string());
        ASSERT_TRUE(doc.ExportLayoutDesign());
        EXPECT_EQ(prompt.fileDialogs.back().initialName, "border.dst");
        EXPECT_NE(prompt.fileDialogs.back().filter.find("no thread colours (*.exp)"),
                  std::string::npos);
        CEmbFile reader;
        CEmbData back;
        ASSERT_TRUE(reader.ReadFile(path, &back));
        EXPECT_EQ(NeedlePoints(back.records), NeedlePoints(doc.Design().records));
        EXPECT_EQ(back.GetLayerCount(), doc.Design().GetLayerCount());
    }
    // Checked before the next export, so that the message found after it can come from the refused
    // .qst alone.
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_FALSE(doc.ExportLayoutFile((folder.path() / "border.qst").string()));
    EXPECT_EQ(prompt.shown.back().textId, kIdsSaveFailed);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "border.qst"));
}

TEST_F(LayoutBuild, NoImageNoCall) {
    CTesselToolRDoc& doc = MakePatternDocument();
    EXPECT_FALSE(doc.WriteLayoutToMachine()) << "nothing was built";
    EXPECT_TRUE(link.calls.empty());
    EXPECT_EQ(LastMessage(), "Failed to create design data.");

    // Type 2 builds its design without trouble and fails at the write, before any call reaches the
    // library.
    CTesselToolRDoc& unknown = MakeLayoutDocument(2);
    host.mode = EditDesigns;
    unknown.SetSingleEditingSize(1000, 1000, 1000, 1000);
    unknown.EmbCtrl().AddElement(MakeSquareAt(0, 0, 100));
    ASSERT_TRUE(unknown.BuildLayoutDesign());
    EXPECT_FALSE(unknown.WriteLayoutToMachine()) << "a model without a library family";
    EXPECT_TRUE(link.calls.empty());
}

}  // namespace
}  // namespace tessel

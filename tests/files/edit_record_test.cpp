// Edit records: the blob forms, lock-mark stripping, groups, lettering, and elements rebuilt from
// records of each file type.
#include "files/edit_record_block.h"
#include "files/emb_tessel_file.h"
#include "files/memory_file.h"
#include "files/stitch_blob.h"
#include "lettering/emb_comp_data.h"
#include "model/convert/emb_convert.h"
#include "tests/files/file_test_support.h"
#include "tests/lettering/test_font.h"
#include "tests/support/design_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tessel {
namespace {

using ElementList = CEmbTesselFile::ElementList;

// Writes the design with the records of the elements and reads it back with the reader.
void WriteAndRead(std::int32_t type, const CEmbData& design, const ElementList& elements,
                  bool stripLockMarks, CEmbTesselFile* reader) {
    // The writer and the reader are separate objects sharing only the bytes in memory, so whatever
    // the test later finds in the reader came out of the file. A failed ASSERT leaves only this
    // helper, not the test that called it, so callers go on to check the record count themselves.
    CEmbTesselFile writer;
    writer.SetFileType(type);
    CMemoryFile file;
    ASSERT_TRUE(writer.Write(&file, &design, &elements, nullptr, stripLockMarks));
    reader->SetFileType(type);
    CEmbData readBack;
    ASSERT_TRUE(reader->Read(&file, &readBack));
}

// The same, with the elements flattened as the design.
void WriteAndRead(std::int32_t type, const ElementList& elements, bool stripLockMarks,
                  CEmbTesselFile* reader) {
    CEmbData design;
    // Convert takes plain pointers, and the list only borrows them. The elements stay owned by the
    // caller, who needs them again for the record block and often for comparisons afterwards.
    std::vector<CEmbNode*> list;
    for (const auto& e : elements) list.push_back(e.get());
    ASSERT_TRUE(CEmbConvert().Convert(&design, list));
    WriteAndRead(type, design, elements, stripLockMarks, reader);
}

std::unique_ptr<CEmbData> LockMarked() {
    auto block = std::make_unique<CEmbData>();
    block->AllocLayers(1);
    // Seven records, of which two are lock marks, each followed by its displacement. Stripping
    // must remove those four and leave (10, 0), (1, 1) and the end. All displacements differ, so a
    // wrongly dropped one shows.
    block->records = {MakeCommand(kLockInEnd),    MakeStitch(3, 4), MakeStitch(10, 0),
                      MakeCommand(kLockOutStart), MakeStitch(0, 2), MakeStitch(1, 1),
                      MakeCommand(kEnd)};
    // The block is analysed before it is used as an element. A block that never was gets no edit
    // record, as a later test shows.
    block->Analyze();
    return block;
}

TEST(EditRecords, TransformsRoundTripThroughQstPlusWithTheirFlags) {
    ElementList elements;
    auto block = test::MakeDesign(2, 30);
    // Each transform gets a value of its own, so two fields swapped in the record would fail the
    // checks below. The two mirror flags are the exception, as both are set.
    block->SetPosition(120, -80);
    block->SetMirror(true, true);
    block->SetScale(110);
    block->SetAngle(45);
    elements.push_back(std::move(block));
    CEmbTesselFile reader;
    WriteAndRead(CEmbFile::kQstPlus, elements, false, &reader);
    ASSERT_EQ(reader.GetEditRecordCount(), 1);
    const CEmbEditData& r = reader.editRecords[0];
    EXPECT_EQ(r.kind, CEmbEditData::kStitchBlock);
    EXPECT_EQ(r.x, 120);
    EXPECT_EQ(r.y, -80);
    EXPECT_EQ(r.scale, 110);
    EXPECT_EQ(r.angle, 45);
    EXPECT_EQ(r.mirrorH, 1);
    EXPECT_EQ(r.mirrorV, 1);
    std::unique_ptr<CEmbNode> element = reader.CreateElement(0);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->angle, 45);
    EXPECT_EQ(element->scale, 110);
    EXPECT_TRUE(element->mirrorH && element->mirrorV);
    // With one record, index 1 is the first past the end and -1 the first before the start. Both
    // must give null rather than read outside the list.
    EXPECT_EQ(reader.CreateElement(1), nullptr);
    EXPECT_EQ(reader.CreateElement(-1), nullptr);
}

TEST(EditRecords, BlockFlagsCollectEveryTransformInUse) {
    ElementList elements;
    elements.push_back(test::MakeDesign(1, 10));
    // The first element is only scaled, the second turned and mirrored vertically. The flags of
    // the block must be the union of both, without the horizontal mirror that neither uses.
    elements.back()->SetScale(90);
    elements.push_back(test::MakeDesign(1, 10));
    elements.back()->SetAngle(10);
    elements.back()->MirrorVertical();
    CEmbData design;
    design.Copy(*elements[0]->AsData());
    CEmbTesselFile writer;
    writer.SetFileType(CEmbFile::kQsi);
    CMemoryFile file;
    ASSERT_TRUE(writer.Write(&file, &design, &elements, nullptr, false));
    const std::vector<std::uint8_t> b = file.TakeBytes();
    // The position of the record block is itself stored in the file, at byte 84. The checks below
    // read relative to it: the flags first, then at 4 bytes the count, which is 2 for the two
    // elements.
    const std::size_t block = std::size_t(test::Int32At(b, 60 + 8 + 4 + 12));
    EXPECT_EQ(test::Int32At(b, block), kEditScaled | kEditTurned | kEditMirroredV);
    EXPECT_EQ(test::Int32At(b, block + 4), 2);
    EXPECT_EQ(test::Int32At(b, block + 8), 36);
}

TEST(EditRecords, StrippingDropsEachLockMarkWithItsDisplacement) {
    const auto block = LockMarked();
    const std::vector<tagStatchData> stripped = WithoutLockMarks(block->records);
    EXPECT_EQ(stripped.size(), block->records.size() - 4);
    // The displacements that go with the marks, (3, 4) and (0, 2), are not added to their
    // neighbours. Merging them would give (13, 4) and (1, 3) here instead of (10, 0) and (1, 1).
    EXPECT_EQ(test::Pairs(stripped),
              test::Pairs({MakeStitch(10, 0), MakeStitch(1, 1), MakeCommand(kEnd)}));
    // A mark right before the end keeps the end.
    EXPECT_EQ(test::Pairs(WithoutLockMarks(
                  {MakeStitch(1, 1), MakeCommand(kLockOutStart), MakeCommand(kEnd)})),
              test::Pairs({MakeStitch(1, 1), MakeCommand(kEnd)}));
}

TEST(EditRecords, OnlyTheMachineImageLosesTheLockMarks) {
    struct tagCase {
        std::int32_t type;
        bool strip;
        std::size_t records;
    };
    const std::size_t all = LockMarked()->records.size();
    // Stripping needs both the request and the QSI type: only the first case comes back with 3 of
    // the 7 records. The other three keep all 7, either because stripping was not asked for or
    // because the type ignores the request.
    for (const tagCase& c :
         {tagCase{CEmbFile::kQsi, true, all - 4}, tagCase{CEmbFile::kQsi, false, all},
          tagCase{CEmbFile::kTly, true, all}, tagCase{CEmbFile::kQstPlus, true, all}}) {
        SCOPED_TRACE(c.type * 10 + c.strip);
        ElementList elements;
        elements.push_back(LockMarked());
        CEmbTesselFile reader;
        WriteAndRead(c.type, elements, c.strip, &reader);
        std::unique_ptr<CEmbNode> element = reader.CreateElement(0);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->AsData()->records.size(), c.records);
    }
}

TEST(EditRecords, GroupComesBackAsOneBlockWithTheGroupsPlacement) {
    ElementList elements;
    elements.push_back(test::MakeDesign(1, 20));
    elements.back()->SetPosition(-400, 0);
    elements.push_back(test::MakeDesign(2, 25));
    auto group = std::make_unique<CEmbGroup>();
    group->AddChild(test::MakeDesign(1, 15));
    group->AddChild(test::MakeDesign(2, 15));
    // The second child is moved off the first before the bounds are computed, so the group's
    // placement and its turn act on an uneven shape. The bounds are computed again after the turn,
    // before the position is noted.
    group->Children()[1]->SetPosition(150, 60);
    group->UpdateBounds();
    group->Offset(300, 100);
    group->Rotate(90);
    group->UpdateBounds();
    // The placement and one child's dump are taken before the group moves into the list, where the
    // local pointer becomes empty. They serve twice: as the expected record values and as proof
    // that writing left the group alone.
    const double groupX = group->positionX, groupY = group->positionY;
    const std::string before = test::Dump(*group->Children()[1]->AsData());
    elements.push_back(std::move(group));

    CEmbTesselFile reader;
    WriteAndRead(CEmbFile::kTly, elements, false, &reader);
    ASSERT_EQ(reader.GetEditRecordCount(), 3);
    std::unique_ptr<CEmbNode> element = reader.CreateElement(2);
    ASSERT_NE(element, nullptr);
    ASSERT_NE(element->AsData(), nullptr);
    EXPECT_EQ(element->angle, 90);
    // The group's position is a double while the record holds whole numbers, so the element that
    // comes back sits at the rounded position.
    EXPECT_EQ(element->positionX, std::round(groupX));
    EXPECT_EQ(element->positionY, std::round(groupY));
    // The children have one and two layers, and the single block made of them keeps all three.
    EXPECT_EQ(element->AsData()->GetLayerCount(), 3);
    // Flattened, the rebuilt block sews where the group sews, give or take the rounding of the
    // turn.
    CEmbData fromGroup, fromRecord;
    ASSERT_TRUE(CEmbConvert().Convert(&fromGroup, {elements[2].get()}));
    ASSERT_TRUE(CEmbConvert().Convert(&fromRecord, {element.get()}));
    EXPECT_EQ(fromRecord.GetLayerCount(), fromGroup.GetLayerCount());
    EXPECT_NEAR(fromRecord.extents.left, fromGroup.extents.left, 2);
    EXPECT_NEAR(fromRecord.extents.top, fromGroup.extents.top, 2);
    EXPECT_NEAR(fromRecord.extents.right, fromGroup.extents.right, 2);
    EXPECT_NEAR(fromRecord.extents.bottom, fromGroup.extents.bottom, 2);
    // Writing never moves the caller's elements.
    EXPECT_EQ(elements[2]->positionX, groupX);
    EXPECT_EQ(test::Dump(*elements[2]->AsGroup()->Children()[1]->AsData()), before);
}

TEST(EditRecords, LetteringRoundTripsAsAGeneratedElement) {
    auto lettering = std::make_unique<CEmbCompData>();
    for (auto glyph : {test::font::L(), test::font::I()}) {
        CEmbCompChar c;
        c.glyph = glyph;
        // Inserting at the current size appends, so the characters stay in the order L, I.
        lettering->InsertChar(int(lettering->characters.size()), c);
    }
    ASSERT_TRUE(lettering->Generate());
    lettering->FinishGenerated();
    lettering->SetPosition(200, 50);
    lettering->UpdateBounds();
    ElementList elements;
    elements.push_back(std::move(lettering));

    for (std::int32_t type : {CEmbFile::kQstPlus, CEmbFile::kTly}) {
        SCOPED_TRACE(type);
        CEmbTesselFile reader;
        WriteAndRead(type, elements, false, &reader);
        ASSERT_EQ(reader.GetEditRecordCount(), 1);
        EXPECT_EQ(reader.editRecords[0].kind, CEmbEditData::kGeneratedElement);
        std::unique_ptr<CEmbNode> element = reader.CreateElement(0);
        ASSERT_NE(element, nullptr);
        const CEmbCompData* rebuilt = element->AsData()->AsCompData();
        // A plain stitch block would also give data here. Only a result from AsCompData shows that
        // the element is still lettering with its characters, not just the stitches they made.
        ASSERT_NE(rebuilt, nullptr);
        EXPECT_EQ(rebuilt->characters.size(), 2u);
        EXPECT_EQ(test::Dump(*rebuilt), test::Dump(*elements[0]->AsData()));
    }
}

TEST(EditRecords, AnElementWithoutARecordLeavesTheWholeBlockOut) {
    ElementList elements;
    elements.push_back(test::MakeDesign(1, 10));
    // The good element in front of this one must not get a record either: the reader is expected
    // to find 0 records, not 1.
    elements.push_back(std::make_unique<CEmbData>());  // never analysed
    auto empty = std::make_unique<CEmbCompData>();     // lettering without a stream
    ElementList withEmptyLettering;
    withEmptyLettering.push_back(std::move(empty));
    // The design is passed on its own because it must be valid whatever the elements are. The
    // write and the read still have to succeed, so a missing record block is not an error of the
    // file.
    const auto design = test::MakeDesign(1, 10);
    for (const ElementList* list : {&elements, &withEmptyLettering}) {
        CEmbTesselFile reader;
        WriteAndRead(CEmbFile::kQsi, *design, *list, false, &reader);
        EXPECT_EQ(reader.GetEditRecordCount(), 0);
    }
}

TEST(EditRecords, RecordsWithPlacementsNoEditMakesGiveNoElement) {
    ElementList elements;
    elements.push_back(test::MakeDesign(1, 10));
    CEmbTesselFile reader;
    WriteAndRead(CEmbFile::kQsi, elements, false, &reader);
    ASSERT_NE(reader.CreateElement(0), nullptr);
    struct tagCase {
        // A pointer to member lets one table aim at different fields of the record, so scale, x
        // and y share the same loop.
        std::int32_t CEmbEditData::*field;
        std::int32_t value;
        bool kept;
    };
    // The accepted values fix the limits from inside: a scale of 1000 and an offset of -10000000
    // still give an element, while 10000001 does not. The lowest 32-bit integer is written as a
    // subtraction because 2147483648 does not fit an int before the minus is applied.
    for (const tagCase& c : {tagCase{&CEmbEditData::scale, 0, false},
                             {&CEmbEditData::scale, -100, false},
                             {&CEmbEditData::scale, 1677721600, false},
                             {&CEmbEditData::scale, 1000, true},
                             {&CEmbEditData::x, -2147483647 - 1, false},
                             {&CEmbEditData::y, 10000001, false},
                             {&CEmbEditData::y, -10000000, true}}) {
        SCOPED_TRACE(c.value);
        CEmbEditData& record = reader.editRecords[0];
        // The record is restored after each case, so every value is tried on an otherwise good
        // record and a refusal can only come from the field just changed.
        const CEmbEditData saved = record;
        record.*c.field = c.value;
        EXPECT_EQ(reader.CreateElement(0) != nullptr, c.kept);
        record = saved;
    }
}

// A QST file for hoop 4 or 5 with two embedded designs after its stitches.
std::vector<std::uint8_t> QstWithEmbeddedDesigns(std::int32_t hoop,
                                                 const std::vector<std::uint8_t>& first,
                                                 const std::vector<std::uint8_t>& second) {
    auto design = test::MakeDesign(1, 10);
    CEmbTesselFile writer;
    writer.SetFileType(CEmbFile::kQst);
    writer.hoopCode = hoop;
    CMemoryFile file;
    writer.Write(&file, design.get(), nullptr, nullptr, false);
    CByteWriter out(file);
    // The trailer is the tag without its closing zero, one byte for the count, a number and a size
    // for each design, and then the two blobs in that same order. The sizes are what tells where
    // the first blob ends and the second starts.
    out.Bytes("ENHANCE", 7);
    const std::uint8_t count = 2;
    out.Bytes(&count, 1);
    out.Int32(1);
    out.Int32(std::int32_t(first.size()));
    out.Int32(2);
    out.Int32(std::int32_t(second.size()));
    out.Bytes(first.data(), first.size());
    out.Bytes(second.data(), second.size());
    return file.TakeBytes();
}

TEST(EditRecords, QstEmbeddedDesignsAreElementsOnlyForHoopFive) {
    const auto top = test::MakeDesign(1, 12);
    const auto bottom = test::MakeDesign(2, 14);
    const auto topBlob = EncodeStitchBlob(*top, StitchBlobForm::kLong, 5, "20260101000000");
    const auto bottomBlob = EncodeStitchBlob(*bottom, StitchBlobForm::kLong, 5, "20260101000000");
    for (std::int32_t hoop : {4, 5}) {
        SCOPED_TRACE(hoop);
        const std::vector<std::uint8_t> bytes = QstWithEmbeddedDesigns(hoop, topBlob, bottomBlob);
        CEmbFile reader;
        reader.SetFileType(CEmbFile::kQst);
        CEmbData design;
        ASSERT_TRUE(reader.ReadMemory(bytes.data(), bytes.size(), &design));
        // With hoop 4 the file still reads successfully. The embedded designs are simply not
        // offered as elements, so both the count and the lookup come back empty.
        if (hoop == 4) {
            EXPECT_EQ(reader.GetEditRecordCount(), 0);
            EXPECT_EQ(reader.CreateElement(0), nullptr);
            continue;
        }
        ASSERT_EQ(reader.GetEditRecordCount(), 2);
        std::unique_ptr<CEmbNode> first = reader.CreateElement(0);
        std::unique_ptr<CEmbNode> second = reader.CreateElement(1);
        ASSERT_TRUE(first && second);
        // The two designs are placed apart by their order in the file, the first at 400 and the
        // second at -400. Their layer counts of one and two help to show that they were not
        // exchanged.
        EXPECT_EQ(first->positionY, 400);
        EXPECT_EQ(second->positionY, -400);
        EXPECT_EQ(test::Pairs(first->AsData()->records), test::Pairs(top->records));
        EXPECT_EQ(second->AsData()->GetLayerCount(), 2);
    }
}

TEST(EditRecords, MalformedBlobsGiveNoElement) {
    const auto block = test::MakeDesign(3, 40);
    // The last layer gets a chart colour so that the blob holds a chart entry, which one of the
    // mutations below then damages.
    test::SetChartColor(block.get(), 2, test::ChartColor(10, 0, "Snow"));
    for (bool longForm : {false, true}) {
        SCOPED_TRACE(longForm);
        const std::vector<std::uint8_t> blob =
            EncodeStitchBlob(*block, longForm ? StitchBlobForm::kLong : StitchBlobForm::kShort, 43,
                             "20260101000000");
        const auto decoded = DecodeStitchBlob(blob, longForm);
        // The untouched blob has to decode first. Otherwise the mutations could fail for a reason
        // that has nothing to do with the changed value.
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->layers[2].chartColor.threadNumber, 9999);

        // The two forms keep the same fields at different places: the layer count at 24 or 8, the
        // record count 4 bytes further, and the chart value at 140 or 56.
        const std::size_t colorsAt = longForm ? 24 : 8, recordsAt = colorsAt + 4;
        const std::size_t chartAt = (longForm ? 116 : 32) + 24;
        struct tagMutation {
            const char* what;
            std::size_t at;
            std::int32_t value;
        };
        for (const tagMutation& m : {tagMutation{"more layers than it holds", colorsAt, 1000},
                                     tagMutation{"negative layers", colorsAt, -1},
                                     tagMutation{"one record more", recordsAt, 41},
                                     tagMutation{"no records", recordsAt, 0},
                                     tagMutation{"stitches past the end", 0, 1 << 30},
                                     tagMutation{"chart entries past the end", chartAt, 9}}) {
            SCOPED_TRACE(m.what);
            // Each mutation starts from a new copy of the good blob, so exactly one value is wrong
            // at a time.
            std::vector<std::uint8_t> bad = blob;
            test::PutInt32(&bad, m.at, m.value);
            EXPECT_EQ(DecodeStitchBlob(bad, longForm), nullptr);
        }
        std::vector<std::uint8_t> truncated(blob.begin(), blob.end() - 3);
        EXPECT_EQ(DecodeStitchBlob(truncated, longForm), nullptr);
    }
}

}  // namespace
}  // namespace tessel

// What the reader takes from well-formed files, and what it does with damaged optional blocks.
#include "files/edit_record_block.h"
#include "files/emb_tessel_file.h"
#include "files/memory_file.h"
#include "tests/files/allocation_probe.h"
#include "tests/files/file_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel {
namespace {

// A written file with one layer per colour and, for the formats that keep them, one edit record.
std::vector<std::uint8_t> Written(std::int32_t type, const CEmbData& design,
                                  const MultipleDesignInfo* info = nullptr) {
    CEmbTesselFile::ElementList elements;
    elements.push_back(design.Clone());
    CEmbTesselFile writer;
    writer.SetFileType(type);
    CMemoryFile file;
    // EXPECT_TRUE rather than ASSERT_TRUE, since gtest's fatal assertions return without a value
    // and so need a void function. After a failed write the caller still gets whatever bytes there
    // are.
    EXPECT_TRUE(writer.Write(&file, &design, &elements, info, false));
    return file.TakeBytes();
}

// What one read leaves behind: the reader's answer, the design, and the file object with its
// lastError, picture and edit records. The loops below declare a new one for each read, so that
// nothing from an earlier case can make a later one pass.
struct tagRead {
    bool ok = false;
    CEmbData design;
    CEmbFile file;
};

// Sets the type before reading, because the reader does not work it out from the bytes. It shares
// its name with test::ReadBytes, which loads a file from disk.
void ReadBytes(std::int32_t type, const std::vector<std::uint8_t>& bytes, tagRead* out) {
    out->file.SetFileType(type);
    out->ok = out->file.ReadMemory(bytes.data(), bytes.size(), &out->design);
}

TEST(DesignFileReader, FileTypeComesFromTheLastExtension) {
    struct tagCase {
        const char* path;
        std::int32_t type;
    };
    // Case is ignored, only the part after the last dot counts, and it must match as a whole:
    // "x.qst.bak" and "x.qst++" have no type, nor has "qst", which has no dot.
    for (const tagCase& c : {tagCase{"a/b/QUILT.QST", CEmbFile::kQst},
                             {"x.Qst+", CEmbFile::kQstPlus},
                             {"x.qsi", CEmbFile::kQsi},
                             {"my.layout.tly", CEmbFile::kTly},
                             {"x.qst.bak", CEmbFile::kNoType},
                             {"qst", CEmbFile::kNoType},
                             {"x.", CEmbFile::kNoType},
                             {"x.qst++", CEmbFile::kNoType}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CEmbFile::GetFileType(c.path), c.type);
    }
    CEmbFile file;
    CEmbData out;
    const std::vector<std::uint8_t> bytes = Written(CEmbFile::kQst, *test::MakeDesign(1, 10));
    // The bytes are a valid QST, but no type was set on this object, so the read is refused
    // instead of guessing from the content.
    EXPECT_FALSE(file.ReadMemory(bytes.data(), bytes.size(), &out));
    EXPECT_EQ(file.lastError, CEmbFile::kUnknownType);
}

TEST(DesignFileReader, ChangingTheTypeStartsTheFileObjectAfresh) {
    CEmbFile file;
    file.SetFileType(CEmbFile::kQsi);
    file.hoopCode = 31;
    file.picture = {1};
    // Setting the type it already has must leave the hoop code alone. Only a real change, as to
    // kTly below, resets the object, so callers set the type first and the other fields after it.
    file.SetFileType(CEmbFile::kQsi);
    EXPECT_EQ(file.hoopCode, 31);
    file.SetFileType(CEmbFile::kTly);
    EXPECT_EQ(file.hoopCode, CEmbFile::kNoHoop);
    EXPECT_TRUE(file.picture.empty());
    EXPECT_EQ(file.designInfo, tagDesignInfo{});
}

TEST(DesignFileReader, StandardColourOutsideTheTableReadsAsBlack) {
    auto design = test::MakeDesign(2, 20);
    std::vector<std::uint8_t> bytes = Written(CEmbFile::kQst, *design);
    // The standard indices of all layers stand together after the 116-byte header, four bytes
    // each: layer 0 at 116, layer 1 at 120. The value 120 is out of range and becomes 0, while 78,
    // the highest that MakeDesign gives out, is kept.
    test::PutInt32(&bytes, 116, 120);
    test::PutInt32(&bytes, 120, 78);
    tagRead r;
    ReadBytes(CEmbFile::kQst, bytes, &r);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.design.layers[0].standardIndex, 0);
    EXPECT_EQ(r.design.layers[1].standardIndex, 78);
}

TEST(DesignFileReader, QstWithoutEnhanceBlockHasNoChartColours) {
    const std::vector<std::uint8_t> bytes = Written(CEmbFile::kQst, *test::MakeDesign(2, 21));
    ASSERT_EQ(test::Int32At(bytes, 4), 20);
    tagRead r;
    ReadBytes(CEmbFile::kQst, bytes, &r);
    ASSERT_TRUE(r.ok);
    // A header of 116 bytes, two layers of 8, 21 records of 2, and 2 bytes that pad the 42 record
    // bytes to 44, which makes 176. A chart block would make the file longer.
    EXPECT_EQ(bytes.size(), 116u + 16 + 21 * 2 + 2);
    for (const CLayerInfo& l : r.design.layers) EXPECT_EQ(l.chartColorFlag, 0);
}

TEST(DesignFileReader, ChartThreadNumberZeroOfBrandTenReadsAs9999) {
    auto design = test::MakeDesign(2, 20);
    // Only layer 1 gets a chart colour. The number 0 is replaced for brand 10 while the flag stays
    // 1, so the layer still counts as having a chart colour.
    test::SetChartColor(design.get(), 1, test::ChartColor(10, 0, "Snow"));
    for (std::int32_t type : {CEmbFile::kQst, CEmbFile::kQstPlus, CEmbFile::kQsi}) {
        SCOPED_TRACE(type);
        tagRead r;
        ReadBytes(type, Written(type, *design), &r);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.design.layers[1].chartColor.threadNumber, 9999);
        EXPECT_EQ(r.design.layers[1].chartColorFlag, 1);
    }
}

TEST(DesignFileReader, InvalidChartBlockFailsQstPlusButNotQsi) {
    const auto design = test::MakeDesign(2, 20);
    std::vector<std::uint8_t> plus = Written(CEmbFile::kQstPlus, *design);
    // The chart block follows the header and two layers of 8 bytes, so its first field is at 132.
    // In this format a bad value there ends the whole read with kBadExtension.
    test::PutInt32(&plus, 116 + 16, -1);
    tagRead r;
    ReadBytes(CEmbFile::kQstPlus, plus, &r);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.file.lastError, CEmbFile::kBadExtension);

    std::vector<std::uint8_t> qsi = Written(CEmbFile::kQsi, *design);
    // The same field in a QSI, whose header takes 60 bytes, so it is at 76.
    test::PutInt32(&qsi, 60 + 16, -1);
    tagRead q;
    ReadBytes(CEmbFile::kQsi, qsi, &q);
    EXPECT_TRUE(q.ok);
    // The edit record is still found, so a bad chart block does not keep the reader from the
    // blocks after it.
    EXPECT_EQ(q.file.GetEditRecordCount(), 1);
}

TEST(DesignFileReader, QsiWithADamagedCorvelTagReadsWithoutEditRecords) {
    const auto design = test::MakeDesign(1, 12);
    const std::vector<std::uint8_t> good = Written(CEmbFile::kQsi, *design);
    // Header of 60 bytes, one layer of 8, and the 4 bytes of a chart block without colours: the
    // tag starts at 72.
    const std::size_t tagAt = 60 + 8 + 4;
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        std::vector<std::uint8_t> bytes = good;
        // Flips a single bit in one of the eight tag bytes per round, which shows that each of
        // them is compared. The stitches do not depend on the tag and are read in full.
        bytes[tagAt + i] ^= 0x20;
        tagRead r;
        ReadBytes(CEmbFile::kQsi, bytes, &r);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.file.GetEditRecordCount(), 0);
        EXPECT_EQ(r.design.GetRecordCount(), 12);
    }
}

// Where the edit-record block of a written QSI of one layer and 12 records starts.
constexpr std::size_t kEditBlockAt = 88 + 24;

TEST(DesignFileReader, DamagedEditRecordBlocksYieldNoRecordsButTheDesign) {
    const std::vector<std::uint8_t> good = Written(CEmbFile::kQsi, *test::MakeDesign(1, 12));
    // The field at 84 holds the position of the edit-record block. The stitches start at 88 and
    // take 12 * 2 = 24 bytes, so it must say 112. If the layout ever moves, this stops the test
    // before it damages the wrong bytes.
    ASSERT_EQ(test::Int32At(good, 60 + 8 + 4 + 12), std::int32_t(kEditBlockAt));
    struct tagDamage {
        const char* what;
        std::size_t at;
        std::int32_t value;
    };
    const std::int32_t checksum = test::Int32At(good, kEditBlockAt + 12);
    const std::size_t record = kEditBlockAt + 16;
    // The block starts with four 32-bit fields: flags at 0, record count at 4, record size at 8,
    // checksum at 12. The records follow at 16, each with its blob length at offset 4. 32 is the
    // first value beyond five bits, and 35 is one byte less than the 36 a record's fields need.
    for (const tagDamage& d : {tagDamage{"checksum one off", kEditBlockAt + 12, checksum + 1},
                               {"flags beyond the five bits", kEditBlockAt, 32},
                               {"no records", kEditBlockAt + 4, 0},
                               {"records shorter than their fields", kEditBlockAt + 8, 35},
                               {"two billion records", kEditBlockAt + 4, 2000000000},
                               {"huge records", kEditBlockAt + 8, 2000000000},
                               {"blob longer than the file", record + 4, 2000000000},
                               {"negative blob length", record + 4, -5}}) {
        SCOPED_TRACE(d.what);
        std::vector<std::uint8_t> bytes = good;
        test::PutInt32(&bytes, d.at, d.value);
        tagRead r;
        // Reset just before the read, so that only the reader's own allocations are measured. A
        // limit of 4096 bytes shows that a claimed count or length is checked before memory is
        // taken for it.
        test::ResetLargestAllocation();
        ReadBytes(CEmbFile::kQsi, bytes, &r);
        EXPECT_LT(test::LargestAllocation(), 4096u);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.file.GetEditRecordCount(), 0);
        EXPECT_EQ(r.design.GetRecordCount(), 12);
    }
    // Longer records than this system writes carry bytes it skips.
    std::vector<std::uint8_t> longer(good.begin(), good.begin() + std::ptrdiff_t(record + 36));
    // The eight extra bytes go between the record's 36 bytes of fields and its blob. The block's
    // start does not move, so the position stored at 84 stays right.
    longer.insert(longer.end(), 8, 0xee);
    longer.insert(longer.end(), good.begin() + std::ptrdiff_t(record + 36), good.end());
    // 36 + 8 = 44. The checksum is left as it was and the block is still accepted, so the record
    // size does not enter into it.
    test::PutInt32(&longer, kEditBlockAt + 8, 44);
    tagRead r;
    ReadBytes(CEmbFile::kQsi, longer, &r);
    ASSERT_EQ(r.file.GetEditRecordCount(), 1);
    EXPECT_NE(r.file.CreateElement(0), nullptr);
}

TEST(DesignFileReader, PictureClaimingMoreThanTheFileHoldsIsLeftOut) {
    auto design = test::MakeDesign(1, 12);
    CEmbTesselFile writer;
    writer.SetFileType(CEmbFile::kQsi);
    writer.picture = {1, 2, 3, 4};
    CMemoryFile file;
    ASSERT_TRUE(writer.Write(&file, design.get(), nullptr, nullptr, false));
    std::vector<std::uint8_t> bytes = file.TakeBytes();
    // The field at 12 of a QSI holds the position of the picture block, and the picture's size is
    // 4 bytes into that block.
    const std::size_t at = std::size_t(test::Int32At(bytes, 12));
    // One size far beyond the end of the file and one below zero, which would turn huge if taken
    // as unsigned. Both cost only the picture, not the design.
    for (std::int32_t size : {2000000000, -1}) {
        SCOPED_TRACE(size);
        test::PutInt32(&bytes, at + 4, size);
        tagRead r;
        test::ResetLargestAllocation();
        ReadBytes(CEmbFile::kQsi, bytes, &r);
        EXPECT_LT(test::LargestAllocation(), 4096u);
        EXPECT_TRUE(r.ok);
        EXPECT_TRUE(r.file.picture.empty());
    }
}

TEST(DesignFileReader, PlainReaderTakesDesignInformationOnlyFromTesselDesigns) {
    MultipleDesignInfo info;
    info.savedX = {true, 97, 3, 0, 120, 360, 0};
    info.savedY = {true, 103, 2, 0, 140, 280, 0};
    info.savedWidth = 361;
    info.savedHeight = 282;
    const std::vector<std::uint8_t> good = Written(CEmbFile::kTly, *test::MakeDesign(1, 12), &info);
    struct tagCase {
        std::uint8_t marker;
        std::uint8_t designClass;
        std::int32_t readClass;
        bool taken;
    };
    // The marker must be exactly 0x40 for the class byte to count; with 0x00 or 0x41 the class
    // reads as 0. Even with the right marker, class 1 does not bring the design information along.
    for (const tagCase& c : {tagCase{0x40, 3, 3, true},
                             {0x40, 1, 1, false},
                             {0x00, 3, 0, false},
                             {0x41, 3, 0, false}}) {
        // Puts both bytes into one number for the failure message: 0x40 and 3 show as 64003.
        SCOPED_TRACE(c.marker * 1000 + c.designClass);
        std::vector<std::uint8_t> bytes = good;
        bytes[30] = c.marker;
        bytes[31] = c.designClass;
        tagRead r;
        ReadBytes(CEmbFile::kTly, bytes, &r);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.design.designClass, c.readClass);
        EXPECT_EQ(r.file.designInfo, c.taken ? StoredDesignInfo(info) : tagDesignInfo{});

        // The layout reader takes it whatever the class.
        CEmbTesselFile layoutReader;
        layoutReader.SetFileType(CEmbFile::kTly);
        MultipleDesignInfo got;
        CMemoryFile file(bytes.data(), bytes.size());
        ASSERT_TRUE(layoutReader.Read(&file, &r.design, &got));
        EXPECT_TRUE(got.savedX.valid && got.savedY.valid);
        EXPECT_EQ(StoredDesignInfo(got), StoredDesignInfo(info));
        // The information went to the caller's record, so the reader's own copy stays empty.
        EXPECT_EQ(layoutReader.designInfo, tagDesignInfo{});
    }
}

TEST(DesignFileReader, ReadsFromAnyPositionOfTheStream) {
    const std::vector<std::uint8_t> bytes = Written(CEmbFile::kQsi, *test::MakeDesign(2, 30));
    CMemoryFile file(bytes.data(), bytes.size());
    // The position 77 is arbitrary. Read must go to the start of the stream by itself, or it would
    // take bytes from the middle as the header.
    file.Seek(77);
    CEmbFile reader;
    reader.SetFileType(CEmbFile::kQsi);
    CEmbData out;
    EXPECT_TRUE(reader.Read(&file, &out));
    EXPECT_EQ(out.GetRecordCount(), 30);
}

}  // namespace
}  // namespace tessel

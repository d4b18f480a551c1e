// DST and EXP: the record codes, moves cut to each format's reach, the DST header, what the
// readers do with damaged and lying files, and round trips both ways, over hand-made edge cases
// and the random trees of the conversion tests.
#include "files/dst_record.h"
#include "files/emb_tessel_file.h"
#include "files/memory_file.h"
#include "model/convert/emb_convert.h"
#include "model/stitch_stream/jump_records.h"
#include "tests/convert/random_tree.h"
#include "tests/files/file_test_support.h"
#include "tests/support/design_builder.h"
#include "tests/support/stream_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tessel {
namespace {

using namespace test;
using Bytes = std::vector<std::uint8_t>;

Bytes Write(std::int32_t type, const CEmbData& design, const std::string& label = "") {
    CEmbTesselFile writer;
    writer.SetFileType(type);
    writer.label = label;
    CMemoryFile file;
    // An EXPECT is used because an ASSERT can only leave a function that returns nothing, and this
    // one returns the bytes.
    EXPECT_TRUE(writer.Write(&file, &design, nullptr, nullptr, false));
    return file.TakeBytes();
}

bool Read(std::int32_t type, const Bytes& bytes, CEmbData* out, CEmbFile* file = nullptr) {
    // A caller that needs the error code or the label passes its own file object. Everyone else
    // reads through this local one, which is gone when the function returns.
    CEmbFile own;
    CEmbFile& reader = file ? *file : own;
    reader.SetFileType(type);
    return reader.ReadMemory(bytes.data(), bytes.size(), out);
}

// The input must be at least as long as the header, or the start of the range would lie past its
// end.
Bytes Body(const Bytes& dst) { return Bytes(dst.begin() + kDstHeaderSize, dst.end()); }

Bytes DstRecord(tagExchangeRecord::Kind kind, int dx, int dy) {
    Bytes b(kDstRecordSize);
    EncodeDstRecord(kind, dx, dy, b.data());
    return b;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes DstFile(const Bytes& body, const std::string& headerText = "LA:x") {
    // The header is filled with spaces first and the text laid over its start, so a short text
    // leaves padding behind it. The text may be as long as the whole header but not longer,
    // because the copy does not check.
    Bytes file(kDstHeaderSize, ' ');
    std::copy(headerText.begin(), headerText.end(), file.begin());
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

const Bytes kDstEnd = {0x00, 0x00, 0xF3};

// A design as the readers give it: the sections in the standard colours of exchange files.
std::unique_ptr<CEmbData> ReadBlock(std::vector<tagStatchData> records, int layers = 1) {
    auto block = MakeBlock(std::move(records), layers);
    for (std::size_t i = 0; i < block->layers.size(); ++i) {
        block->layers[i].standardIndex = ExchangeLayerColor(i);
    }
    return block;
}

TEST(DstRecord, BitsFollowTheFormatsTable) {
    struct tagCase {
        tagExchangeRecord::Kind kind;
        int dx, dy;
        Bytes bytes;
    };
    // The first case can be traced by bits. 0xA8 holds +1 and +9 for y and -9 for x, 0x12 holds
    // -27 for y and -3 for x, and 0x23 holds +81 for y beside the two low bits every record has.
    // That gives x = -12 and y = 64. The jump differs only by 0x80 in the last byte.
    const std::array<tagCase, 7> cases{{
        {tagExchangeRecord::kStitch, -12, 64, {0xA8, 0x12, 0x23}},
        {tagExchangeRecord::kJump, -12, 64, {0xA8, 0x12, 0xA3}},
        {tagExchangeRecord::kColorChange, 0, 0, {0x00, 0x00, 0xC3}},
        {tagExchangeRecord::kStitch, 1, -1, {0x41, 0x00, 0x03}},
        {tagExchangeRecord::kStitch, 121, 0, {0x05, 0x05, 0x07}},
        {tagExchangeRecord::kStitch, 0, -121, {0x50, 0x50, 0x13}},
        {tagExchangeRecord::kEnd, 0, 0, {0x00, 0x00, 0xF3}},
    }};
    for (const tagCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        EXPECT_EQ(DstRecord(c.kind, c.dx, c.dy), c.bytes);
        const tagExchangeRecord back = DecodeDstRecord(c.bytes.data());
        EXPECT_EQ(back.kind, c.kind);
        EXPECT_EQ(back.dx, c.dx);
        EXPECT_EQ(back.dy, c.dy);
    }
    // Every move within reach comes back as it went, in each kind.
    for (int dx = -kDstReach; dx <= kDstReach; ++dx) {
        for (int dy = -kDstReach; dy <= kDstReach; ++dy) {
            for (auto kind : {tagExchangeRecord::kStitch, tagExchangeRecord::kJump}) {
                const Bytes b = DstRecord(kind, dx, dy);
                const tagExchangeRecord r = DecodeDstRecord(b.data());
                // This runs for 243 by 243 moves in two kinds, so it is an ASSERT that stops at
                // the first bad move and names it instead of reporting thousands.
                ASSERT_TRUE(r.kind == kind && r.dx == dx && r.dy == dy) << dx << "," << dy;
            }
        }
    }
}

std::vector<tagStatchData> Stream(std::vector<tagStatchData> records) {
    records.push_back(End());
    return records;
}

std::vector<tagStatchData> Jumps(int dx, int dy) {
    // The first call has no buffer and only returns how many records the move takes. The second
    // fills them in, so both must get the same displacement or the vector would have the wrong
    // size.
    std::vector<tagStatchData> r(std::size_t(BuildJumpRecords(nullptr, dx, dy)));
    BuildJumpRecords(r.data(), dx, dy);
    return r;
}

// Our design, written and read back: the records each format gets, and the same needle points.
TEST(ExchangeFormats, MovesAreCutToEachFormatsReachAndKeepTheirNeedlePoints) {
    struct tagCase {
        const char* name;
        std::vector<tagStatchData> records;
        // Our records as the DST file gives them back.
        std::vector<tagStatchData> dst;
        // The same design as the EXP file gives it back. It differs from the DST list wherever a
        // move is beyond 121 but still fits EXP.
        std::vector<tagStatchData> exp;
    };
    const std::vector<tagStatchData> jump300mm = Jumps(3000, 0);
    // Steps of 12.7 mm and the rest, landed by a stitch in place: DST halves the long steps.
    std::vector<tagStatchData> jump300mmInDst;
    // The records come in pairs of a jump command and its displacement, so the loop goes by two.
    // Its condition leaves out the single landing stitch at the end, which is added after the
    // loop.
    for (std::size_t i = 0; i + 1 < jump300mm.size(); i += 2) {
        // A step of 127 becomes 63 and 64: the second half is the step less the first, so the odd
        // unit is not lost. The last step, 3000 - 23 * 127 = 79, is within reach and stays whole.
        // Only dx matters, as the jump is horizontal.
        const int step = jump300mm[i + 1].dx;
        if (step > kDstReach) {
            jump300mmInDst.insert(jump300mmInDst.end(),
                                  {Jump(), S(step / 2, 0), Jump(), S(step - step / 2, 0)});
        } else {
            jump300mmInDst.insert(jump300mmInDst.end(), {Jump(), S(step, 0)});
        }
    }
    jump300mmInDst.push_back(jump300mm.back());
    // The parts add up to 119 + 91 + 90 = 300, and each is within the DST reach, so neither format
    // has to cut anything.
    const std::vector<tagStatchData> longStitch30mm = {Jump(), S(119, 0), Jump(), S(91, 0),
                                                       S(90, 0)};
    // The parts of a cut move add up to the move: (122, 3) comes back as (119, 2) and (3, 1). A
    // jump with 119 in it is cut to (119, 121) and (0, 6), keeping the 119, where a plain jump is
    // halved. EXP takes 127 whole but cuts -128, whose byte would be the 0x80 that opens a
    // command.
    const std::vector<tagCase> cases = {
        {"stitch of the DST reach", {S(121, -121)}, {S(121, -121)}, {S(121, -121)}},
        {"stitch one beyond", {S(122, 3)}, {Jump(), S(119, 2), S(3, 1)}, {S(122, 3)}},
        {"stitch of our reach",
         {S(-127, -128)},
         {Jump(), S(-118, -119), S(-9, -9)},
         {Jump(), S(-118, -119), S(-9, -9)}},
        {"jump one beyond",
         {Jump(), S(0, 122), S(0, 0)},
         {Jump(), S(0, 61), Jump(), S(0, 61), S(0, 0)},
         {Jump(), S(0, 122), S(0, 0)}},
        {"landing stitch beyond",
         {Jump(), S(5, 5), S(-125, 0)},
         {Jump(), S(5, 5), Jump(), S(-62, 0), S(-63, 0)},
         {Jump(), S(5, 5), S(-125, 0)}},
        {"marked jump beyond",
         {Jump(), S(119, 127), S(0, 1)},
         {Jump(), S(119, 121), Jump(), S(0, 6), S(0, 1)},
         {Jump(), S(119, 127), S(0, 1)}},
        {"long stitch of 30 mm", longStitch30mm, longStitch30mm, longStitch30mm},
        {"jump of 300 mm", jump300mm, jump300mmInDst, jump300mm},
        {"colour change beyond",
         {S(1, 1), ColorChange(), S(124, -124), S(2, 2)},
         {S(1, 1), ColorChange(), S(62, -62), Jump(), S(62, -62), S(2, 2)},
         {S(1, 1), ColorChange(), S(124, -124), S(2, 2)}},
        {"lock marks and unknown commands are dropped",
         {S(4, 0), Command(kLockInEnd), S(3, 3), Command(0x33), S(1, 0), Command(kLockOutStart),
          S(2, 2)},
         {S(4, 0), S(3, 3), S(1, 0), S(2, 2)},
         {S(4, 0), S(3, 3), S(1, 0), S(2, 2)}},
        {"second jump code",
         {Command(kJumpAlternate), S(20, 0), S(0, 0)},
         {Jump(), S(20, 0), S(0, 0)},
         {Jump(), S(20, 0), S(0, 0)}},
        {"empty design", {}, {}, {}},
    };
    for (const tagCase& c : cases) {
        SCOPED_TRACE(c.name);
        int layers = 1;
        // A design has one section more than it has colour changes, and the block must be built
        // with that many layers.
        for (auto r : c.records) layers += IsCommand(r, kColorChange) ? 1 : 0;
        const auto design = MakeBlock(Stream(c.records), layers);
        ASSERT_TRUE(design->IsAnalyzed());
        for (const auto& [type, expected] :
             {std::pair{CEmbFile::kDst, &c.dst}, std::pair{CEmbFile::kExp, &c.exp}}) {
            SCOPED_TRACE(type);
            CEmbData back;
            ASSERT_TRUE(Read(type, Write(type, *design), &back));
            EXPECT_EQ(Pairs(back.records), Pairs(Stream(*expected)));
            // The record lists may differ from the design through cuts and dropped commands, but
            // the places where the needle goes in must not.
            EXPECT_EQ(NeedlePoints(back.records), NeedlePoints(design->records));
            EXPECT_EQ(back.GetLayerCount(), layers);
        }
    }
}

TEST(ExchangeFormats, EachSectionGetsAStandardColourNeighboursNeverShare) {
    std::vector<tagStatchData> records;
    // Ninety-nine colour changes make a hundred sections, enough to show what the colour choice
    // does over a long run of them.
    for (int i = 0; i < 99; ++i)
        records.insert(records.end(), {S(i % 7, 1), ColorChange(), S(0, 0)});
    const auto design = MakeBlock(Stream(records), 100);
    for (const std::int32_t type : {CEmbFile::kDst, CEmbFile::kExp}) {
        SCOPED_TRACE(type);
        const Bytes bytes = Write(type, *design);
        if (type == CEmbFile::kDst) {
            EXPECT_EQ(std::string(bytes.begin() + 31, bytes.begin() + 38), "CO: 99\r");
        }
        CEmbData back;
        ASSERT_TRUE(Read(type, bytes, &back));
        ASSERT_EQ(back.GetLayerCount(), 100);
        EXPECT_EQ(back.layers[0].standardIndex, 12);
        EXPECT_EQ(back.layers[1].standardIndex, 10);
        for (std::size_t i = 0; i < back.layers.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(back.layers[i].chartColorFlag, 0);
            EXPECT_GE(back.layers[i].standardIndex, 1);
            if (i > 0) {
                EXPECT_NE(back.layers[i].standardIndex, back.layers[i - 1].standardIndex);
            }
        }
        EXPECT_EQ(back.designClass, 0);
        EXPECT_EQ(NeedlePoints(back.records), NeedlePoints(design->records));
    }
}

TEST(DstHeader, GivesTheLabelCountsExtentsAndLastPoint) {
    CTempFolder folder;
    // The needle goes through (10, 20), (-20, 25), (-20, -25) and ends at (-13, -18), which gives
    // the extents 10, 20, 25 and 25 and the last point of the header below. A jump or a colour
    // change shares one DST record with its displacement, so the design takes 6 records and the
    // end, 7 in the file.
    const auto design = MakeBlock(
        Stream({S(10, 20), S(-30, 5), Jump(), S(0, -50), S(0, 0), ColorChange(), S(0, 0), S(7, 7)}),
        2);
    CEmbTesselFile writer;
    // Neither a type nor a label is set on the writer, so both have to come from the path: the
    // format from the extension and the label from the name without it.
    ASSERT_TRUE(
        writer.WriteFile(folder.path / "Quilt block.DST", design.get(), nullptr, nullptr, false));
    const Bytes bytes = ReadBytes(folder.path / "Quilt block.DST");
    std::string expected =
        "LA:Quilt block     \rST:      6\rCO:  1\r+X:   10\r-X:   20\r+Y:   25\r-Y:   25\r"
        "AX:-   13\rAY:-   18\rMX:+    0\rMY:+    0\rPD:******\r\x1A";
    // The length of the hand-written text is checked before it is padded with spaces to the full
    // header, since a miscounted field would otherwise only show as a long mismatch.
    ASSERT_EQ(expected.size(), 125u);
    expected.resize(kDstHeaderSize, ' ');
    ASSERT_EQ(bytes.size(), kDstHeaderSize + 7 * kDstRecordSize);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + kDstHeaderSize), expected);
    EXPECT_EQ(Bytes(bytes.end() - 3, bytes.end()), kDstEnd);

    CEmbFile reader;
    CEmbData back;
    ASSERT_TRUE(reader.ReadFile(folder.path / "Quilt block.DST", &back));
    EXPECT_EQ(reader.label, "Quilt block");
    EXPECT_EQ(Pairs(back.records), Pairs(design->records));
}

TEST(DstHeader, LabelIsCutToItsFieldInPrintableCharacters) {
    struct tagCase {
        const char* label;
        const char* field;
    };
    const auto design = MakeLine(10, 0);
    // The field is 16 characters, padded with spaces or cut. The last label ends in one letter of
    // two UTF-8 bytes, and each byte becomes an underscore, so Stern and two underscores are
    // followed by nine spaces.
    for (const tagCase& c : {tagCase{"", "                "},
                             {"A very long name for a border", "A very long name"},
                             {"Stern\xC3\xBC", "Stern__         "}}) {
        SCOPED_TRACE(c.label);
        const Bytes bytes = Write(CEmbFile::kDst, *design, c.label);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 20),
                  "LA:" + std::string(c.field) + "\r");
    }
}

// The header is a hint: counts, extents and last point that disagree with the records lose, and a
// header without its tags still gives the records.
TEST(DstReader, RecordsWinOverTheHeader) {
    const Bytes body = Join({DstRecord(tagExchangeRecord::kStitch, 5, 5),
                             DstRecord(tagExchangeRecord::kColorChange, 0, 0),
                             DstRecord(tagExchangeRecord::kStitch, -3, 2), kDstEnd});
    // A colour change that does not move still reads as two records, the command and a
    // displacement of (0, 0), so three DST records before the end give four here.
    const auto expected = ReadBlock(Stream({S(5, 5), ColorChange(), S(0, 0), S(-3, 2)}), 2);
    // The three headers are one with wrong values, one that lacks the label and most other fields,
    // and one of zero bytes only. The last is built with an explicit length because a literal
    // would stop at its first zero.
    for (const std::string& header : std::vector<std::string>{
             "LA:lies\rST:9999999\rCO:  0\r+X:99999\r-X:    1\r+Y:    0\r-Y:    0\rAX:+ 9999\r",
             "ST:      1\rCO:999\r", std::string(kDstHeaderSize, '\0')}) {
        SCOPED_TRACE(header.substr(0, 12));
        CEmbData back;
        ASSERT_TRUE(Read(CEmbFile::kDst, DstFile(body, header), &back));
        EXPECT_EQ(Dump(back), Dump(*expected));
    }
}

TEST(ExchangeReaders, DamagedFilesFailWithTheirCodeAndShortOnesKeepWhatIsWhole) {
    const Bytes dstStitches = Join(
        {DstRecord(tagExchangeRecord::kStitch, 5, 5), DstRecord(tagExchangeRecord::kJump, 30, 0)});
    // The same two moves as in the DST bytes: a stitch of (5, 5), then the command 0x80 0x04 with
    // the displacement (30, 0). One expected block therefore serves both formats.
    const Bytes expStitches = {5, 5, 0x80, 0x04, 30, 0};
    const auto whole = ReadBlock(Stream({S(5, 5), Jump(), S(30, 0)}));
    struct tagCase {
        const char* name;
        std::int32_t type;
        Bytes bytes;
        std::int32_t error;
    };
    // The line runs between a missing end and a cut record. A file that stops after a whole record
    // reads well and gets its end command, while one or two stray bytes fail it altogether, and
    // the good records before them are not handed out.
    const std::vector<tagCase> cases = {
        {"DST without the end record", CEmbFile::kDst, DstFile(dstStitches), CEmbFile::kReadOk},
        {"DST with bytes after the end", CEmbFile::kDst,
         DstFile(Join({dstStitches, kDstEnd, {0x1A, 0x00}})), CEmbFile::kReadOk},
        {"DST cut inside a record", CEmbFile::kDst, DstFile(Join({dstStitches, {0x00, 0x00}})),
         CEmbFile::kCutRecord},
        {"DST cut inside its header", CEmbFile::kDst, Bytes(511, ' '), CEmbFile::kShortHeader},
        {"EXP without the end record", CEmbFile::kExp, expStitches, CEmbFile::kReadOk},
        {"EXP with bytes after the end", CEmbFile::kExp, Join({expStitches, {0x80, 0x80, 7}}),
         CEmbFile::kReadOk},
        {"EXP cut inside a record", CEmbFile::kExp, Join({expStitches, {1}}), CEmbFile::kCutRecord},
        {"EXP cut after a command", CEmbFile::kExp, Join({expStitches, {0x80, 0x01}}),
         CEmbFile::kCutRecord},
    };
    for (const tagCase& c : cases) {
        SCOPED_TRACE(c.name);
        CEmbFile file;
        CEmbData out;
        // The output starts with an earlier design at a position of its own. Anything a read fails
        // to clear, after success or failure, then shows up in the dump.
        out.Copy(*MakeDesign(2, 20));
        out.positionX = 40;
        EXPECT_EQ(Read(c.type, c.bytes, &out, &file), c.error == CEmbFile::kReadOk);
        EXPECT_EQ(file.lastError, c.error);
        if (c.error == CEmbFile::kReadOk) {
            EXPECT_EQ(Dump(out), Dump(*whole));
        } else {
            EXPECT_EQ(Dump(out), Dump(CEmbData{}));
        }
    }
}

TEST(ExpReader, CommandsWithoutTheirDisplacementAndUnknownCommandsReadSafely) {
    // The colour change 0x80 0x01 is followed directly by another command, so it gets a
    // displacement of (0, 0). Then 0x80 0x02 reads as a jump of (4, 4). The unknown 0x80 0x33 is
    // dropped, but its (1, 1) stays as a stitch, because losing it would shift everything sewn
    // after it.
    const Bytes bytes = {0x80, 0x01, 0x80, 0x02, 4, 4, 0x80, 0x33, 1, 1, 0x80, 0x80};
    CEmbData back;
    ASSERT_TRUE(Read(CEmbFile::kExp, bytes, &back));
    EXPECT_EQ(Pairs(back.records),
              Pairs(Stream({ColorChange(), S(0, 0), Jump(), S(4, 4), S(1, 1)})));
    EXPECT_EQ(back.GetLayerCount(), 2);
}

// A file of another program's: every kind of record, the reach in both directions, a jump that
// reads as a long stitch and a colour change that moves. Reading and writing it gives it back.
TEST(DstReader, WritingWhatWasReadGivesTheSameRecords) {
    const Bytes body = Join({DstRecord(tagExchangeRecord::kJump, -121, 121),
                             DstRecord(tagExchangeRecord::kStitch, 0, 0),
                             DstRecord(tagExchangeRecord::kStitch, 121, -121),
                             DstRecord(tagExchangeRecord::kJump, 119, -40),
                             DstRecord(tagExchangeRecord::kStitch, 2, 1),
                             DstRecord(tagExchangeRecord::kColorChange, 17, -3),
                             DstRecord(tagExchangeRecord::kJump, 100, 100),
                             DstRecord(tagExchangeRecord::kColorChange, 0, 0),
                             DstRecord(tagExchangeRecord::kStitch, -1, 1), kDstEnd});
    CEmbData back;
    ASSERT_TRUE(Read(CEmbFile::kDst, DstFile(body), &back));
    // Two colour changes make three sections, whether the change moves, as with (17, -3), or stays
    // in place.
    EXPECT_EQ(back.GetLayerCount(), 3);
    // Only the records are compared. The header of the input is the bare one made for the test,
    // while the writer fills in counts and extents.
    EXPECT_EQ(Body(Write(CEmbFile::kDst, back)), body);
}

// TESSEL_FUZZ_CORPUS_DIR=fuzz/corpus renews the seeds of the DST and EXP fuzzers.
void SaveFuzzSeed(std::int32_t type, int index, const Bytes& bytes) {
    const char* corpus = std::getenv("TESSEL_FUZZ_CORPUS_DIR");
    // Without the variable an ordinary test run writes nothing. With it, only the first 12 designs
    // are kept, under names made from the index, so a new run replaces the old seeds instead of
    // adding to them.
    if (!corpus || index >= 12) return;
    const bool dst = type == CEmbFile::kDst;
    const std::filesystem::path folder =
        std::filesystem::path(corpus) / (dst ? "dst_file_fuzzer" : "exp_file_fuzzer");
    std::filesystem::create_directories(folder);
    WriteBytes(folder / ("round_trip_" + std::to_string(index) + (dst ? ".dst" : ".exp")), bytes);
}

// The trees of the conversion tests, flattened as for the machine, and their blocks as they are.
TEST(ExchangeFormats, RandomDesignsKeepTheirNeedlePointsBothWays) {
    // The fixed seed gives the same designs in each run, so the number in the trace is enough to
    // find a failing one again.
    CRandomDesigns random(20261223);
    for (int t = 0; t < 300; ++t) {
        SCOPED_TRACE(t);
        const auto tree = random.Tree();
        std::vector<CEmbNode*> elements;
        for (const auto& e : tree) elements.push_back(e.get());
        CEmbData flattened;
        ASSERT_TRUE(CEmbConvert().Convert(&flattened, elements));
        const auto block = random.Block();
        for (const CEmbData* design : {&flattened, block.get()}) {
            for (const std::int32_t type : {CEmbFile::kDst, CEmbFile::kExp}) {
                const Bytes written = Write(type, *design);
                // Only the flattened tree is saved. The block of the same round has the same index
                // and would overwrite its file.
                if (design == &flattened) SaveFuzzSeed(type, t, written);
                CEmbData back;
                ASSERT_TRUE(Read(type, written, &back));
                ASSERT_EQ(NeedlePoints(back.records), NeedlePoints(design->records)) << type;
                ASSERT_EQ(back.GetLayerCount(), design->GetLayerCount());
                ASSERT_EQ(back.GetExtents(0, false, false, 100),
                          design->GetExtents(0, false, false, 100));
                // A design that came from a file is already cut to the format's reach, so writing
                // it again must give the same bytes, header included. Both writes use an empty
                // label, so that field agrees too.
                ASSERT_EQ(Write(type, back), written) << type;
            }
        }
    }
}

}  // namespace
}  // namespace tessel

// Where the writer puts each value: offsets, versions, margins, padding and the date stamp.
#include "files/emb_tessel_file.h"
#include "files/header_writer.h"
#include "files/memory_file.h"
#include "tests/files/file_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace tessel {
namespace {

// Unless the caller passes a clock, the fixed one is used, so the stamp and the hoop code of 31
// are known in advance. The fixed clock is static because the file is handed only its address. The
// write is checked with EXPECT_TRUE because googletest's ASSERT macros work only in functions that
// return void.
std::vector<std::uint8_t> WriteDesign(std::int32_t type, const CEmbData& design,
                                      const MultipleDesignInfo* info = nullptr,
                                      const CDateClock* clock = nullptr) {
    static const test::CFixedClock fixed;
    CEmbTesselFile file;
    file.SetFileType(type);
    file.hoopCode = 31;
    file.SetClock(clock ? clock : &fixed);
    CMemoryFile out;
    EXPECT_TRUE(file.Write(&out, &design, nullptr, info, false));
    return out.TakeBytes();
}

// Takes exactly n bytes, zeros included, so padded text has to be compared with a string built
// with an explicit length. The range from at to at + n must lie inside b.
std::string TextAt(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t n) {
    return std::string(reinterpret_cast<const char*>(b.data() + at), n);
}

// Three layers, one with a chart colour, 1001 records.
std::unique_ptr<CEmbData> WorkedDesign() {
    auto design = test::MakeDesign(3, 1001);
    test::SetChartColor(design.get(), 1, test::ChartColor(3, 1700, "Moss"));
    return design;
}

// The 148 bytes before the stitches are 60 of header, three layers of 8, a chart colour count of
// 4, one entry of 44 and a closing 16. That puts the count at 60 + 24 = 84, the entry at 88 and
// the closing part at 132. Its last word, at 144, holds the position just behind the padded
// stitches.
TEST(DesignFileWriter, QsiOffsetsOfTheWorkedDesign) {
    const std::vector<std::uint8_t> b = WriteDesign(CEmbFile::kQsi, *WorkedDesign());
    EXPECT_EQ(test::Int32At(b, 0), 148);  // 80 + 24 + 44
    EXPECT_EQ(test::Int32At(b, 4), 1);
    EXPECT_EQ(test::Int32At(b, 8), 0);
    // The position of the picture, zero because this file has none.
    EXPECT_EQ(test::Int32At(b, 12), 0);
    EXPECT_EQ(TextAt(b, 16, 14), test::kFixedStamp);
    EXPECT_EQ(b[30], 0x40);
    EXPECT_EQ(b[31], 3);
    EXPECT_EQ(test::Int32At(b, 32), 3);
    EXPECT_EQ(test::Int32At(b, 36), 1001);
    EXPECT_EQ(test::Int32At(b, 40), 31);
    // The chart colour block: one entry, for layer 1.
    EXPECT_EQ(test::Int32At(b, 84), 1);
    EXPECT_EQ(test::Int32At(b, 88), 1);
    EXPECT_EQ(TextAt(b, 132, 8), std::string("CORVEL\0\0", 8));
    EXPECT_EQ(test::Int32At(b, 140), 1);
    // A record takes two bytes. 2150 is not a multiple of four, so two bytes of padding follow;
    // the designs of 10 and 20 records below end on a multiple of four and get none.
    EXPECT_EQ(test::Int32At(b, 144), 2152);  // 148 + 2002 + 2
    // The stitches end at 2150, two zero bytes follow and nothing else without elements.
    EXPECT_EQ(b[2150], 0);
    EXPECT_EQ(b[2151], 0);
    EXPECT_EQ(b.size(), 2152u);
}

// The stitches follow the layers directly at 140, and the chart colours come in a block behind the
// padded stitches. That block has 16 bytes of its own, starting with ENHANCE and holding the
// payload length at 12. The payload here is a count of 4 bytes and one entry of 44, hence 48.
TEST(DesignFileWriter, QstOfTheWorkedDesignEndsWithItsChartColours) {
    const std::vector<std::uint8_t> b = WriteDesign(CEmbFile::kQst, *WorkedDesign());
    EXPECT_EQ(test::Int32At(b, 0), 140);  // 116 + 24
    EXPECT_EQ(test::Int32At(b, 4), 20);
    EXPECT_EQ(TextAt(b, 8, 14), test::kFixedStamp);
    EXPECT_EQ(b[22], 0);
    EXPECT_EQ(b[23], 0);
    EXPECT_EQ(test::Int32At(b, 24), 3);
    EXPECT_EQ(test::Int32At(b, 28), 1001);
    EXPECT_EQ(test::Int32At(b, 32), 31);
    const std::size_t enhance = 140 + 2002 + 2;
    EXPECT_EQ(TextAt(b, enhance, 7), "ENHANCE");
    EXPECT_EQ(b[enhance + 7], 1);
    EXPECT_EQ(test::Int32At(b, enhance + 8), 0);
    EXPECT_EQ(test::Int32At(b, enhance + 12), 48);
    EXPECT_EQ(test::Int32At(b, enhance + 16), 1);
    EXPECT_EQ(b.size(), enhance + 16 + 48);
}

// The extension is 24 bytes plus 44 for each chart colour: the count at 140, the entry at 144, the
// reserved word at 188 and 16 bytes from 192. Its last word, at 204, points behind the padded
// stitches, at 2212, which is also where the file ends: no ENHANCE block repeats the colours
// there.
TEST(DesignFileWriter, QstPlusPutsItsExtensionBeforeTheStitches) {
    const std::vector<std::uint8_t> b = WriteDesign(CEmbFile::kQstPlus, *WorkedDesign());
    EXPECT_EQ(test::Int32At(b, 0), 208);  // 140 + 24 + 44
    EXPECT_EQ(test::Int32At(b, 4), 1);
    EXPECT_EQ(test::Int32At(b, 140), 1);  // the chart colour count
    EXPECT_EQ(test::Int32At(b, 188), 0);  // the reserved word
    EXPECT_EQ(TextAt(b, 192, 6), "CORVEL");
    EXPECT_EQ(test::Int32At(b, 204), 208 + 2002 + 2);
    EXPECT_EQ(b.size(), 208u + 2002 + 2);
}

// Each group of four is a half size less the reach to the left, top, right and bottom. The
// expected values follow from half sizes of 550 by 550, 250 by 250 and, twice, 700 by 1000. In the
// last case 550 - 10 = 540, and 250 - 250 = 0 still counts as fitting. In the second, a reach of
// 600 to the right exceeds 550 and 250, so those groups are -1 on all four sides, while the others
// keep 700 - 600 = 100. Extents of all zeros give -1 throughout.
TEST(DesignFileWriter, MarginsAreMinusOneForEveryGroupTheDesignOverflows) {
    struct tagCase {
        RECT extents;
        std::array<std::int32_t, 16> margins;
    };
    const tagCase cases[] = {
        {{0, 0, 0, 0}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {{100, 100, 600, 100},
         {-1, -1, -1, -1, -1, -1, -1, -1, 600, 900, 100, 900, 600, 900, 100, 900}},
        {{10, 20, 30, 250},
         {540, 530, 520, 300, 240, 230, 220, 0, 690, 980, 670, 750, 690, 980, 670, 750}},
    };
    for (const tagCase& c : cases) {
        SCOPED_TRACE(c.extents.right);
        const std::vector<std::int32_t> margins = HeaderMargins(c.extents);
        EXPECT_EQ(margins, std::vector<std::int32_t>(c.margins.begin(), c.margins.end()));
    }
    // The same values reach the header, from the stitches' reach about the origin.
    auto design = std::make_unique<CEmbData>();
    design->AllocLayers(1);
    // Records are displacements, so the path goes to (-100, 0), (0, 100), the origin, (0, -100)
    // and back to the origin. Five steps of 120 then reach 600 to the right, which gives the
    // extents of the second case.
    design->records = {MakeStitch(-100, 0), MakeStitch(100, 100), MakeStitch(0, -100),
                       MakeStitch(0, -100), MakeStitch(0, 100)};
    for (int i = 0; i < 5; ++i) design->records.push_back(MakeStitch(120, 0));
    design->records.push_back(MakeCommand(kEnd));
    design->Analyze();
    const std::vector<std::uint8_t> b = WriteDesign(CEmbFile::kQst, *design);
    // The four extents start at 36 as left, top, right and bottom: 100 everywhere but in the third
    // word, which is 600.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(test::Int32At(b, 36 + 4 * i), cases[1].extents.left * (i != 2) + 600 * (i == 2));
    }
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(test::Int32At(b, 52 + 4 * i), cases[1].margins[i]);
}

// Extents are distances from the origin, not coordinates. Moving the design 30 to the right adds
// 30 to the right reach and takes 30 from the left, and a side that no longer reaches past the
// origin becomes 0, not negative.
TEST(DesignFileWriter, ExtentsAreMeasuredFromTheDesignOrigin) {
    auto design = test::MakeDesign(1, 12);
    const RECT own = design->extents;
    design->SetPosition(30, -20);
    const RECT e = ExtentsFromOrigin(*design);
    EXPECT_EQ(e.left, std::max(own.left - 30, 0));
    EXPECT_EQ(e.top, std::max(own.top - 20, 0));
    EXPECT_EQ(e.right, std::max(own.right + 30, 0));
    EXPECT_EQ(e.bottom, std::max(own.bottom + 20, 0));
}

// Handing over the information is not enough: with one axis invalid the word at 8 stays zero and
// no ENHANCE block follows the stitches.
TEST(DesignFileWriter, DesignInformationIsWrittenOnlyWithBothAxesValid) {
    auto design = test::MakeDesign(2, 20);
    MultipleDesignInfo info;
    info.savedX = {true, 100, 2, 0, 150, 300, 0};
    info.savedY = {false, 100, 2, 0, 150, 300, 0};
    const std::vector<std::uint8_t> without = WriteDesign(CEmbFile::kTly, *design, &info);
    EXPECT_EQ(test::Int32At(without, 8), 0);
    // 80 bytes and two layers of 8 come before 20 records of two bytes, so the stitches end at 136
    // without padding.
    const std::int32_t end = 80 + 16 + 40;
    EXPECT_EQ(test::Int32At(without, 60 + 16 + 4 + 12), end);
    EXPECT_EQ(without.size(), std::size_t(end));

    // With both axes valid the block starts where the file ended before, and the word at 92 moves
    // on by its 16 + 52 bytes, from 136 to 204.
    info.savedY.valid = true;
    const std::vector<std::uint8_t> with = WriteDesign(CEmbFile::kTly, *design, &info);
    EXPECT_EQ(test::Int32At(with, 8), end);
    EXPECT_EQ(TextAt(with, std::size_t(end), 7), "ENHANCE");
    EXPECT_EQ(with[std::size_t(end) + 7], 1);
    EXPECT_EQ(test::Int32At(with, std::size_t(end) + 12), 52);
    EXPECT_EQ(test::Int32At(with, std::size_t(end) + 16 + 16), 1);  // the information flag
    EXPECT_EQ(test::Int32At(with, 60 + 16 + 4 + 12), end + 16 + 52);
    EXPECT_EQ(with.size(), std::size_t(end) + 16 + 52);
}

// Writes without the helper, because the picture has to be set on the file before Write. No clock
// is set, as the stamp is not looked at here.
TEST(DesignFileWriter, PictureMovesTheEditRecordsBehindIt) {
    auto design = test::MakeDesign(1, 10);
    CEmbTesselFile file;
    file.SetFileType(CEmbFile::kQsi);
    file.picture = {1, 2, 3, 4, 5, 6};
    CMemoryFile out;
    ASSERT_TRUE(file.Write(&out, design.get(), nullptr, nullptr, false));
    const std::vector<std::uint8_t> b = out.TakeBytes();
    // One layer puts the stitches at 88, and ten records take 20 bytes, so the picture starts at
    // 108 and the word at 84 moves on to 132.
    const std::int32_t pictureAt = 88 + 20;
    EXPECT_EQ(test::Int32At(b, 12), pictureAt);
    EXPECT_EQ(TextAt(b, std::size_t(pictureAt), 4), std::string("QSI\0", 4));
    EXPECT_EQ(test::Int32At(b, std::size_t(pictureAt) + 4), 6);
    // 16 bytes before the data, six of data and two of padding.
    EXPECT_EQ(test::Int32At(b, 60 + 8 + 4 + 12), pictureAt + 24);
    EXPECT_EQ(b.size(), std::size_t(pictureAt) + 24);
}

TEST(DesignFileWriter, DateStampFallsBackWhenTheClockFails) {
    struct CBrokenClock : CDateClock {
        bool LocalTime(std::tm*) const override { return false; }
    } broken;
    EXPECT_EQ(DateStamp(broken), "20101231235959");
    EXPECT_EQ(DateStamp(test::CFixedClock()), test::kFixedStamp);
    // The current time cannot be foretold, so only the length of year, month, day, hour, minute
    // and second is checked.
    EXPECT_EQ(DateStamp(CDateClock::System()).size(), 14u);
}

// 86399 is the last second of the first day, so a stamp made in a local time zone would show
// another hour or date. Zero is a valid epoch, not an unset one. Empty text, trailing letters and
// a negative number count as no epoch, and the stamp then comes from the system clock.
TEST(DesignFileWriter, BuildToolsStampTheSourceDateEpochInUtc) {
    struct CCase {
        const char* epoch;  // nullptr: unset
        const char* stamp;  // nullptr: the system clock's
    };
    constexpr std::array<CCase, 7> kCases = {{
        {"86399", "19700101235959"},
        {"1700000000", "20231114221320"},
        {"0", "19700101000000"},
        {nullptr, nullptr},
        {"", nullptr},
        {"12x", nullptr},
        {"-5", nullptr},
    }};
    for (const CCase& c : kCases) {
        SCOPED_TRACE(c.epoch ? c.epoch : "unset");
        if (c.epoch) {
            // The last argument lets the value replace the one left by the pass before.
            setenv("SOURCE_DATE_EPOCH", c.epoch, 1);
        } else {
            unsetenv("SOURCE_DATE_EPOCH");
        }
        EXPECT_EQ(SourceDateEpoch().has_value(), c.stamp != nullptr);
        const std::string stamp = DateStamp(CSourceDateClock());
        if (c.stamp) {
            EXPECT_EQ(stamp, c.stamp);
        } else {
            // Only the year is compared, since the two clock readings may fall in different
            // seconds.
            EXPECT_EQ(stamp.substr(0, 4), DateStamp(CDateClock::System()).substr(0, 4));
        }
    }
    // The environment belongs to the whole process, so the variable must not stay set for tests
    // that run later.
    unsetenv("SOURCE_DATE_EPOCH");
}

// Each refusal has a single cause: first a valid type with an empty design, then a good design
// with no type. The length of zero shows that both are refused before a byte is written, which
// also lets the second check use the same output.
TEST(DesignFileWriter, RefusesADesignWithoutAnAnalysedStreamAndUnknownTypes) {
    CEmbData empty;
    auto design = test::MakeDesign(1, 10);
    CEmbTesselFile file;
    CMemoryFile out;
    file.SetFileType(CEmbFile::kQsi);
    EXPECT_FALSE(file.Write(&out, &empty, nullptr, nullptr, false));
    EXPECT_EQ(out.GetLength(), 0u);
    file.SetFileType(CEmbFile::kNoType);
    EXPECT_FALSE(file.Write(&out, design.get(), nullptr, nullptr, false));
    EXPECT_EQ(out.GetLength(), 0u);
}

}  // namespace
}  // namespace tessel

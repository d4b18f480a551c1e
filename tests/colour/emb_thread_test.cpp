// The standard colours, the standard-to-chart table and the chart questions of CEmbThread.
#include "colour/emb_thread.h"

#include "colour/color_name.h"
#include "colour/standard_colors.h"
#include "colour/standard_to_chart.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tessel {
namespace {

// Checks the lookups between standard colours, numbered 1 to 78, and the thread numbers of brand
// charts. One direction goes from a standard index through a brand's column to a thread number;
// the other goes from a number of brand 8 or 9 back to the index. A CEmbThread holds one chart and
// answers from it, or falls back on the standard colours when the chart is empty. Chart builds the
// records for such charts and leaves red, green and blue at their defaults.
tagColorData Chart(int brandRow, int threadNumber, const char* name) {
    tagColorData color;
    color.brand = std::uint8_t(brandRow);
    color.threadNumber = threadNumber;
    SetColorName(color, name);
    return color;
}

TEST(StandardColors, EndsOfTheTableHoldTheirRecords) {
    EXPECT_EQ(StandardColor(1), Chart(0, 2, "Black"));
    const tagColorData& bamboo = StandardColor(78);
    EXPECT_EQ(ColorNameBytes(bamboo), "Bamboo");
    EXPECT_EQ(bamboo.threadNumber, 224);
    EXPECT_EQ(bamboo.Color(), MakeColorRef(227, 172, 129));
    EXPECT_EQ(StandardColor(13).threadNumber, 3);
}

TEST(StandardColors, IndexZeroAndOutOfRangeReadAsBlack) {
    for (int index : {0, -1, 79, 100000}) {
        SCOPED_TRACE(index);
        // Compares addresses: a bad index must yield the very record of index 1, not a copy that
        // looks alike.
        EXPECT_EQ(&StandardColor(index), &StandardColor(1));
    }
}

// Weighted sums over the whole tables, so that a changed, missing or swapped entry shows.
TEST(StandardColors, TablesMatchTheirChecksums) {
    // Each entry is multiplied by its index, so order matters: swapping neighbours with numbers 2
    // and 225 changes the sum by 223, while a plain sum would stay the same. The colour total is
    // above the 32-bit range, hence the 64-bit type.
    std::int64_t colours = 0, numbers = 0;
    for (int index = 1; index <= kStandardColorCount; ++index) {
        const tagColorData& c = StandardColor(index);
        EXPECT_EQ(c.brand, 0);
        // Packs the colour with red in the high byte. The shifts bind tighter than the bitwise or,
        // so no inner brackets are needed.
        colours += index * (std::int64_t(c.red) << 16 | c.green << 8 | c.blue);
        numbers += index * c.threadNumber;
    }
    EXPECT_EQ(colours, 31006864704);
    EXPECT_EQ(numbers, 755173);

    // Brand row and expected sum of its column. Rows 0, 8 and 9 give the same sum as the standard
    // colours' own numbers. Any deliberate change to a table needs its sum worked out again.
    const std::array<std::pair<int, std::int64_t>, 9> columnSums = {{{0, 755173},
                                                                     {8, 755173},
                                                                     {9, 755173},
                                                                     {10, 1122542},
                                                                     {15, 5652203},
                                                                     {21, 8042936},
                                                                     {25, 20583907},
                                                                     {26, 7406292},
                                                                     {28, 5166620}}};
    for (const auto& [brandRow, expected] : columnSums) {
        SCOPED_TRACE(brandRow);
        std::int64_t sum = 0;
        for (int index = 1; index <= kStandardColorCount; ++index)
            sum += index * StandardToChartNumber(brandRow, index).value_or(0);
        EXPECT_EQ(sum, expected);
    }
}

TEST(StandardToChart, OnlyListedBrandsHaveAColumn) {
    // Runs one row past each end of the brand table, whose rows are 0 to 36.
    for (int brandRow = -1; brandRow <= 37; ++brandRow) {
        SCOPED_TRACE(brandRow);
        const bool listed = brandRow == 0 || brandRow == 8 || brandRow == 9 || brandRow == 10 ||
                            brandRow == 15 || brandRow == 21 || brandRow == 25 || brandRow == 26 ||
                            brandRow == 28;
        EXPECT_EQ(StandardToChartNumber(brandRow, 1).has_value(), listed);
    }
}

TEST(FindStandardIndex, AnswersBrands8And9ByNumber) {
    // An index no lookup returns, so a call that leaves it untouched is noticed.
    int index = -1;
    EXPECT_TRUE(CEmbThread::FindStandardIndex(9, 225, index));
    EXPECT_EQ(index, 10);
    EXPECT_TRUE(CEmbThread::FindStandardIndex(8, 224, index));
    EXPECT_EQ(index, 78);
    EXPECT_TRUE(CEmbThread::FindStandardIndex(9, 2, index));
    EXPECT_EQ(index, 1);
}

TEST(FindStandardIndex, OtherBrandsAndUnknownNumbersGiveZero) {
    // Number 225 exists among the standard colours, yet brands 0, 10 and 25 still miss, because
    // the reverse lookup serves only 8 and 9. The other two pairs have a valid brand but no such
    // number.
    const std::array<std::pair<int, int>, 5> misses = {
        {{0, 225}, {25, 225}, {10, 225}, {9, 999}, {9, -1}}};
    for (const auto& [brandRow, number] : misses) {
        SCOPED_TRACE(brandRow);
        int index = -1;
        EXPECT_FALSE(CEmbThread::FindStandardIndex(brandRow, number, index));
        // A miss writes 0, which is not a valid standard index.
        EXPECT_EQ(index, 0);
    }
}

TEST(GetThreadName, EmptyChartSearchesTheStandardColours) {
    const CEmbThread thread;
    std::string name = "stale";
    EXPECT_TRUE(thread.GetThreadName(225, name));
    EXPECT_EQ(name, "Red");
    EXPECT_FALSE(thread.GetThreadName(999, name));
    // On a miss the output is cleared, so the earlier name does not linger.
    EXPECT_EQ(name, "");
    // The fallback search does not load the standard colours into the thread's own chart.
    EXPECT_TRUE(thread.Colors().empty());
}

TEST(GetThreadName, HeldChartIsSearchedFromTheStart) {
    // Number 5596 appears twice to show that the first match wins. Names are stored as single
    // bytes and returned as UTF-8, so the byte 0xE9 comes back as a two-byte character.
    const CEmbThread thread(
        {Chart(25, 5596, "Caf\xe9"), Chart(25, 5596, "Second"), Chart(25, 5642, "")});
    std::string name;
    EXPECT_TRUE(thread.GetThreadName(5596, name));
    EXPECT_EQ(name, "Caf\u00e9");
    EXPECT_FALSE(thread.GetThreadName(5642, name));  // found, but the name is empty
    EXPECT_FALSE(thread.GetThreadName(225, name));   // standard colours are not searched
    EXPECT_EQ(name, "");
}

TEST(GetChartThreadNumber, UsesTheColumnOfTheFirstRecordsBrand) {
    struct Case {
        std::vector<tagColorData> chart;
        int standardIndex;
        bool found;
        int number;
    };
    // Indexes below 1 count as 1, but 79 fails here, whereas StandardColor would answer with
    // Black. In the two-record chart, brand 25 comes first and decides the column, giving 5596.
    // Brands 11 and 36 have no column, so they fail for a valid index too.
    const std::vector<Case> cases = {
        {{}, 0, true, 2},  // empty chart counts as brand 0; index 0 as 1
        {{}, 10, true, 225},
        {{}, 79, false, 0},
        {{}, -5, true, 2},
        {{Chart(25, 1, "x"), Chart(11, 1, "y")}, 1, true, 5596},
        {{Chart(25, 1, "x")}, 78, true, 5503},
        {{Chart(10, 1, "x")}, 1, true, 9999},
        {{Chart(15, 1, "x")}, 74, true, 1878},
        {{Chart(8, 1, "x")}, 13, true, 3},
        {{Chart(11, 1, "x")}, 1, false, 0},
        {{Chart(36, 1, "x")}, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.standardIndex) + ", brand " +
                     std::to_string(c.chart.empty() ? 0 : c.chart.front().brand));
        const CEmbThread thread(c.chart);
        int number = -1;
        EXPECT_EQ(thread.GetChartThreadNumber(c.standardIndex, number), c.found);
        // On failure the number is set to 0, not left at -1.
        EXPECT_EQ(number, c.number);
    }
}

}  // namespace
}  // namespace tessel

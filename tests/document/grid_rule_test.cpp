// The grid rule: the worked values of both hoops, the 10 mm boundary, and the refit of a saved
// design including its 104 % cap and its 90 mm remainder.
#include "document/grid_rule.h"

#include "document/hoop_table.h"
#include "document/layout_hints.h"
#include "document/units.h"

#include <gtest/gtest.h>

#include <array>

namespace tessel {
namespace {

// One worked axis: the length in millimetres and the hoop go in, the other fields are the expected
// grid. The total is not listed because it must equal count times unit size.
struct GridCase {
    int length;
    int hoop;
    int count;
    int percent;
    int baseSize;
    int unitSize;
    int remainder;
};

// For 1500 mm, seven patterns may take 214.3 mm each, which is 107 % of the 200 mm base. They sew
// 214 mm each, 1498 mm in all, and leave 2 mm. A length of 100 mm shows the other direction, with
// a 110 mm base shrunk to 91 %.
TEST(GridRule, ChooseBaseSizeGivesTheWorkedLayouts) {
    constexpr std::array kCases = {
        GridCase{500, kHoopT5, 3, 100, 165, 165, 5},
        GridCase{1000, kHoopT5, 5, 100, 200, 200, 0},
        GridCase{1500, kHoopT5, 7, 107, 200, 214, 2},
        GridCase{3300, kHoopT5, 15, 110, 200, 220, 0},
        GridCase{100, kHoopT5, 1, 91, 110, 100, 0},
        GridCase{1100, kHoopT5, 5, 110, 200, 220, 0},
        GridCase{1000, kHoopT13, 7, 105, 135, 142, 6},
    };
    for (const GridCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.length << " mm on hoop " << c.hoop);
        const LayoutAxis axis = ChooseBaseSize(c.length, c.hoop);
        EXPECT_TRUE(axis.valid);
        EXPECT_EQ(axis.count, c.count);
        EXPECT_EQ(axis.percent, c.percent);
        EXPECT_EQ(axis.baseSize, c.baseSize);
        EXPECT_EQ(axis.unitSize, c.unitSize);
        EXPECT_EQ(axis.totalSize, c.count * c.unitSize);
        EXPECT_EQ(axis.remainder, c.remainder);
    }
}

TEST(GridRule, RemainderOfTenMillimetresIsNotFilled) {
    EXPECT_FALSE(IsFilledRemainder(10));
    EXPECT_TRUE(IsFilledRemainder(9));
    EXPECT_TRUE(IsFilledRemainder(0));
}

// The whole axis is compared with a default one, so a failed search may not leave a half-computed
// count or percent behind.
TEST(GridRule, ChooseBaseSizeStoresOnlyInvalidWhenNothingFills) {
    // 20 mm holds no pattern of any base; hoop 5 has no built-in designs at all.
    EXPECT_EQ(ChooseBaseSize(20, kHoopT5), LayoutAxis{});
    EXPECT_EQ(ChooseBaseSize(1000, 5), LayoutAxis{});
    EXPECT_EQ(ChooseBaseSize(-500, kHoopT5), LayoutAxis{});
}

// Sets just the fields a fit starts from; FitDesign writes count, percent and sizes into the same
// axis.
LayoutAxis SavedDesign(double baseSize) {
    LayoutAxis axis;
    axis.valid = 1;
    axis.baseSize = baseSize;
    return axis;
}

// The base is a double, unlike the other sizes, because a saved design may hold a fraction or a
// value outside the int range.
struct FitCase {
    double baseSize;
    int length;
    bool filled;
    int count;
    int percent;
    int unitSize;
    int remainder;
};

// At 1000 mm six patterns of 165 mm do not fill: 101 % makes each 167 mm, 1002 mm in all, and 100
// % leaves 10 mm. The call returns false, yet the axis holds a usable grid of five at 110 %, 182
// mm each, with 90 mm over.
TEST(GridRule, FitDesignGivesTheLargestPercentAtWhichEachCountFits) {
    constexpr std::array kCases = {
        FitCase{165, 1050, true, 6, 106, 175, 0},
        FitCase{165, 1000, false, 5, 110, 182, 90},
        FitCase{165, 980, true, 6, 99, 163, 2},
        FitCase{135, 980, true, 7, 104, 140, 0},
        // 110 % of 210 mm would exceed the 220 mm hoop: the cap is trunc(220 x 100 / 210).
        FitCase{210, 440, true, 2, 104, 218, 4},
    };
    for (const FitCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "base " << c.baseSize << ", " << c.length << " mm");
        LayoutAxis axis = SavedDesign(c.baseSize);
        EXPECT_EQ(FitDesign(axis, c.length, 220), c.filled);
        EXPECT_EQ(axis.count, c.count);
        EXPECT_EQ(axis.percent, c.percent);
        EXPECT_EQ(axis.unitSize, c.unitSize);
        EXPECT_EQ(axis.totalSize, c.count * c.unitSize);
        EXPECT_EQ(axis.remainder, c.remainder);
        EXPECT_EQ(axis.baseSize, c.baseSize);
    }
}

// The result is ignored on purpose, since a length that does not fill still leaves a grid in the
// axis and that must respect the cap too. At 105 % a 210 mm base would be 220.5 mm, over the hoop.
TEST(GridRule, FitDesignNeverScalesAboveTheHoopCap) {
    for (int length = 200; length <= 3300; length += 7) {
        LayoutAxis axis = SavedDesign(210);
        FitDesign(axis, length, 220);
        ASSERT_LE(axis.percent, 104) << length;
        ASSERT_LE(axis.unitSize, 220) << length;
    }
}

TEST(GridRule, FitDesignFailsWhenNoPatternFitsOrTheBaseIsNoLength) {
    // The smallest scale is 90 %, which makes a 165 mm base 148.5 mm, so not even one pattern fits
    // into 100 mm.
    LayoutAxis shortLength = SavedDesign(165);
    EXPECT_FALSE(FitDesign(shortLength, 100, 220));
    EXPECT_EQ(shortLength.count, 0);
    // A base read from a damaged layout file.
    for (const double base : {0.0, -5.0, 0.2, 1e300}) {
        LayoutAxis axis = SavedDesign(base);
        EXPECT_FALSE(FitDesign(axis, 1000, 220)) << base;
    }
}

TEST(GridRule, HintsOfTheNinetyMillimetreGap) {
    // Six patterns at 100 % take 990 mm and fill up to 999 with 9 mm over. At 101 % they take 1002
    // mm and at 102 % 1008 mm, which fills up to 1017. The next step needs 1020 mm, so 1018 ends
    // the run.
    const LayoutHint hint = FindLayoutHint(SavedDesign(165), 1000, 220, 149);
    EXPECT_EQ(hint, (LayoutHint{990, 999, 1002, 1017}));
}

TEST(GridRule, HintsStopAtTheLongestLayoutAndRaiseLowsToTheMinimum) {
    // From 3300 mm up there is nothing to find, and every length down to 3300 mm fills well.
    const LayoutHint top = FindLayoutHint(SavedDesign(165), kMaxLayoutLength, 220, 149);
    EXPECT_EQ(top.lowAbove, kMaxLayoutLength);
    EXPECT_EQ(top.highAbove, kMaxLayoutLength);
    // Below one pattern of 90 % nothing fills; the run above starts at the smallest pattern.
    const LayoutHint bottom = FindLayoutHint(SavedDesign(165), 100, 220, 160);
    EXPECT_EQ(bottom.lowBelow, 0);
    EXPECT_EQ(bottom.highBelow, 0);
    EXPECT_EQ(bottom.lowAbove, 160);
    EXPECT_GT(bottom.highAbove, 160);
}

TEST(Units, InchesBothWays) {
    EXPECT_DOUBLE_EQ(MmToInch(3300), 129.92);
    EXPECT_DOUBLE_EQ(MmToInch(220), 8.66);
    EXPECT_DOUBLE_EQ(MmToInch(500), 19.69);
    // 19.69 inches are 500.13 mm and 0.5 inches are 12.7 mm, so the result is rounded to the
    // nearest millimetre.
    EXPECT_EQ(InchToMm(19.69), 500);
    EXPECT_EQ(InchToMm(0.5), 13);
    EXPECT_EQ(InchToMm(129.92), 3300);
    // Too large a double is clamped to the largest int, because converting it directly is
    // undefined in C++. Fractions are cut towards zero.
    EXPECT_EQ(TruncToInt32(1e300), 2147483647);
    EXPECT_EQ(TruncToInt32(-2.9), -2);
}

TEST(HoopTableRows, KnownRowsAndOutOfRangeCodes) {
    EXPECT_EQ(HoopTable(31).width, 2200);
    EXPECT_EQ(HoopTable(25).top, 500);
    EXPECT_EQ(HoopTable(25).bottom, 710);
    EXPECT_EQ(HoopTable(13).bottom, 880);
    EXPECT_EQ(HoopTable(35).height, 22);
    // Addresses are compared, so a code out of range must return row 43 itself and not just equal
    // values.
    EXPECT_EQ(&HoopTable(-1), &HoopTable(43));
    EXPECT_EQ(&HoopTable(44), &HoopTable(43));
    // Every row's sewing area spans its size.
    for (int code = 0; code < kHoopCount; ++code) {
        const HoopEntry& hoop = HoopTable(code);
        EXPECT_EQ(hoop.left + hoop.right, hoop.width) << code;
        EXPECT_EQ(hoop.top + hoop.bottom, hoop.height) << code;
    }
}

}  // namespace
}  // namespace tessel

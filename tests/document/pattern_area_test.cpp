// The last pattern's size from a tracked area: whole millimetres, 90 % to 110 % of the opened
// design, never beyond the hoop.
#include "document/pattern_area.h"

#include "document/hoop_table.h"
#include "document/string_ids.h"
#include "tests/document/document_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace tessel {

// Checks how a dragged frame becomes the size of the last pattern. The first tests take the steps
// one by one as free functions: rounding to whole millimetres, limits from design and hoop, and
// clamping to these limits. The later ones run them through a document, which then turns the held
// size into a whole percent of the design, so that the readout and the stored axis show what will
// be sewn. The stream operator lets a failed comparison print the four sides of a RECT.
inline std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

// Shared by the rounding and the clamping test; both areas are distances in the order left, top,
// right, bottom.
struct CAreaCase {
    const char* what;
    PatternArea given;
    PatternArea expected;
};

TEST(PatternArea, RoundsTheSumToWholeMillimetres) {
    // Tracked distances left, top, right, bottom in 0.1 mm; the width's rounding is the case,
    // the height follows the same rule.
    const std::array<CAreaCase, 7> kCases{{
        {"200.4 mm is 200", {1002, 1000, 1002, 1000}, {1000, 1000, 1000, 1000}},
        {"200.5 mm is 201", {1002, 1000, 1003, 1000}, {1000, 1000, 1010, 1000}},
        {"201.4 mm, parts above 1 mm", {1007, 1000, 1007, 1000}, {1000, 1000, 1010, 1000}},
        {"201.7 mm, parts above 1 mm", {1008, 1000, 1009, 1000}, {1010, 1000, 1010, 1000}},
        {"199.5 mm from the left", {995, 1000, 1000, 1000}, {990, 1000, 1010, 1000}},
        {"height alike", {1000, 902, 1000, 903}, {1000, 900, 1000, 910}},
        {"whole millimetres stay", {900, 1100, 1100, 900}, {900, 1100, 1100, 900}},
    }};
    // The cases fit this rule: both distances are cut to whole millimetres and the tenths cut off
    // are added and rounded. 1007 and 1007 leave 14 tenths, so one millimetre, which goes to the
    // right; 1008 and 1009 leave 17, so two, one for each side.
    for (const CAreaCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RoundPatternArea(c.given), c.expected);
    }
}

TEST(PatternArea, LimitsFollowTheDesignAndTheHoop) {
    struct CCase {
        const char* what;
        double base;
        int hoop;
        std::int32_t smallest;
        std::int32_t largest;
    };
    // 110 % of 200 mm would be 2205; the 220 mm hoop cuts it.
    const std::array<CCase, 3> kCases{{{"200 mm on the 220 mm hoop", 200, kHoopT5, 1805, 2200},
                                       {"165 mm on the 220 mm hoop", 165, kHoopT5, 1490, 1820},
                                       {"165 mm on the 180 mm hoop", 165, kHoopT13, 1490, 1800}}};
    // The limits lie half a millimetre above 90 % and 110 %: 165 mm gives 1485 + 5 = 1490 and 1815
    // + 5 = 1820. The hoop then caps the upper one, to 1800 in the last case.
    for (const CCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const LayoutAxis axis{true, 100, 1, c.base, c.base, c.base, 0};
        const HoopEntry& entry = HoopTable(c.hoop);
        // The hoop's extent is given per side, so opposite sides are added to get its full width
        // and height.
        const tagPatternLimits limits =
            PatternLimits(axis, axis, entry.left + entry.right, entry.top + entry.bottom);
        EXPECT_EQ(limits.minWidth, c.smallest);
        EXPECT_EQ(limits.maxWidth, c.largest);
        EXPECT_EQ(limits.minHeight, c.smallest);
        EXPECT_EQ(limits.maxHeight, c.largest);
    }
}

TEST(PatternArea, ClampsEachSideToHalfTheLimits) {
    const std::array<CAreaCase, 3> kCases{{
        {"inside", {1000, 950, 1050, 1000}, {1000, 950, 1050, 1000}},
        {"too large", {1200, 3000, 1101, 1500}, {1100, 1100, 1100, 1100}},
        // 1805 splits as 902 + 903, the larger half right and down.
        {"too small", {500, 0, 901, -40}, {902, 902, 903, 903}},
    }};
    for (const CAreaCase& c : kCases) {
        // Each side is held on its own, between 902 or 903 and 1100, so even a negative distance
        // ends at its lower half.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ClampPatternArea(c.given, {1805, 2200, 1805, 2200}), c.expected);
    }
}

using LastPattern = testing::DocumentTest;

// A layout of 200 mm patterns on the 220 mm hoop, opened to adjust its last pattern.
CTesselToolRDoc& OpenedForAdjusting(CTesselToolRDoc& doc) {
    const LayoutAxis saved{true, 100, 5, 200, 200, 1000, 0};
    doc.RestoreLayout(1000, 1000, saved, saved);
    // Comes after RestoreLayout, because entering the mode snapshots the axes as they are at that
    // moment.
    doc.EnterRefitMode(AdjustLastPatternSize);
    return doc;
}

TEST_F(LastPattern, ATrackedAreaIsHeldAndShownAtTheSizeItSews) {
    struct CCase {
        const char* what;
        PatternArea tracked;
        PatternArea held;
        const char* readout;
    };
    // Whole percents of 200 mm give even millimetres only.
    const std::array<CCase, 4> kCases{{
        {"wider than the hoop", {1300, 1000, 1300, 1000}, {1100, 1000, 1100, 1000}, " 220 x 200mm"},
        {"below 90 %", {800, 1000, 800, 1000}, {902, 1000, 903, 1000}, " 180 x 200mm"},
        {"an odd millimetre", {1000, 1000, 1050, 1000}, {1000, 1000, 1050, 1000}, " 204 x 200mm"},
        {"rounded first", {1000, 1002, 1000, 1003}, {1000, 1000, 1000, 1010}, " 200 x 200mm"},
    }};
    // The held area keeps the odd millimetre but the readout does not: 205 of 200 mm is 102.5 %,
    // cut to 102, which sews 204. Likewise 180.5 mm is cut to 90 % and shown as 180.
    for (const CCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CTesselToolRDoc& doc = OpenedForAdjusting(MakeDocument(3));
        EXPECT_EQ(doc.HeldLastPatternArea(c.tracked), c.held);
        doc.ShowTrackedLastPatternSize(c.tracked);
        EXPECT_EQ(host.panes[kPaneSingleUnitSize], c.readout);
        EXPECT_FALSE(doc.IsModified()) << "tracking alone changes nothing";
    }
}

TEST_F(LastPattern, AResizedPatternLandsOnTheSizeItSews) {
    CTesselToolRDoc& doc = OpenedForAdjusting(MakeDocument(3));
    EXPECT_EQ(doc.LastPatternArea(), (PatternArea{1000, 1000, 1000, 1000}));
    doc.ResizeLastPattern({1000, 990, 1050, 990});
    EXPECT_EQ(doc.CurrentX(), (LayoutAxis{true, 102, 1, 200, 204, 204, 0}));
    EXPECT_EQ(doc.CurrentY(), (LayoutAxis{true, 99, 1, 200, 198, 198, 0}));
    // The uneven drag of 1000 and 1050 is not kept: the area is rebuilt from the stored 204 mm,
    // with 1020 on both sides.
    EXPECT_EQ(doc.LastPatternArea(), (PatternArea{1020, 990, 1020, 990}));
    EXPECT_EQ(doc.LayoutWidth(), 1000) << "a drag keeps the overall size";
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(LastPattern, ADesignOfNoSizeIsResizedAtItsOwnSizeWithoutDividingByIt) {
    // A damaged record may restore a pattern of 0 mm, whose base size is 0.
    CTesselToolRDoc& doc = MakeDocument(3);
    const LayoutAxis unsized{.valid = true, .percent = 100, .count = 5};
    doc.RestoreLayout(1000, 1000, unsized, unsized);
    doc.EnterRefitMode(AdjustLastPatternSize);
    doc.ResizeLastPattern({1000, 900, 1000, 900});
    // With a base of 0 there is no percent to work out, so it stays at 100 and the dragged 200 and
    // 180 mm are taken as they are.
    EXPECT_EQ(doc.CurrentX(), (LayoutAxis{true, 100, 1, 0, 200, 200, 0}));
    EXPECT_EQ(doc.CurrentY(), (LayoutAxis{true, 100, 1, 0, 180, 180, 0}));
    // The readout goes through the same size calculation, so it too must cope with a base of 0.
    doc.ShowTrackedLastPatternSize({1000, 900, 1000, 900});
    EXPECT_FALSE(host.panes[kPaneSingleUnitSize].empty());
}

}  // namespace
}  // namespace tessel

#include "lettering/expand.h"
#include "tests/lettering/test_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tessel {
namespace {

using namespace test;
using Glyph = std::vector<std::uint8_t>;

// A glyph that sews the four corners of its cell, so the stitches show where the cell went.
// Each corner has its own command: a negative x cannot follow as data.
Glyph Box(int advance, int height, int left = 0, int right = 0) {
    CGlyphBuilder b;
    b.Cell(advance, left, right, height).Move(-left, 0);
    for (auto corner :
         {std::pair{-left, 0}, {-left, height}, {advance + right, height}, {advance + right, 0}}) {
        b.Command(kGlyphSingleStitch, {corner});
    }
    return b.End().Build();
}

struct tagBounds {
    int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
};

std::vector<tagNeedleEvent> Expanded(const CTestText& text, int* status = nullptr) {
    CExpand expand;
    const int result = expand.Expand(&text.param);
    if (status) *status = result;
    return result == CExpand::kSuccess ? Decode(expand) : std::vector<tagNeedleEvent>{};
}

tagBounds StitchBounds(const std::vector<tagNeedleEvent>& events) {
    tagBounds b;
    for (const auto& e : events) {
        if (e.type != tagNeedleEvent::kStitch) continue;
        b.minX = std::min(b.minX, e.x);
        b.maxX = std::max(b.maxX, e.x);
        b.minY = std::min(b.minY, e.y);
        b.maxY = std::max(b.maxY, e.y);
    }
    return b;
}

TEST(Layout, HorizontalTypesAlignTheTextOnTheOrigin) {
    struct Case {
        std::uint32_t type;
        tagBounds bounds;
    };
    // Two cells 100 wide, 60 and 100 tall.
    const Case cases[] = {
        {1, {0, 200, 0, 100}},      // left, baseline
        {2, {0, 200, -50, 50}},     // left, centred: the short cell is lifted into the middle
        {3, {-100, 100, 0, 100}},   // centred, baseline
        {4, {-100, 100, -50, 50}},  // centred, centred
        {41, {-200, 0, 0, 100}},    // right, baseline
        {42, {-200, 0, -50, 50}},   // right, centred
        {5, {0, 100, -200, 0}},     // turned: (x, y) becomes (y, -x)
        {9, {-200, 0, -100, 0}},    // half a turn
        {13, {-100, 0, 0, 200}},    // (x, y) becomes (-y, x)
        {43, {0, 100, 0, 200}},     // right-aligned, turned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const tagBounds b =
            StitchBounds(Expanded(CTestText({Box(100, 60), Box(100, 100)}, c.type)));
        EXPECT_EQ(b.minX, c.bounds.minX);
        EXPECT_EQ(b.maxX, c.bounds.maxX);
        EXPECT_EQ(b.minY, c.bounds.minY);
        EXPECT_EQ(b.maxY, c.bounds.maxY);
    }
    // The centred-vertically type lifts the short cell by half the difference.
    const auto events = Expanded(CTestText({Box(100, 60), Box(100, 100)}, 2));
    EXPECT_EQ(Stitches(events).front(), std::make_pair(0, -30));
}

TEST(Layout, LeftCellExtentStartsTheTextAtZero) {
    const tagBounds b = StitchBounds(Expanded(CTestText({Box(100, 50, 20, 10)})));
    EXPECT_EQ(b.minX, 0);
    EXPECT_EQ(b.maxX, 130);
    EXPECT_EQ(b.minY, 0);
}

TEST(Layout, DirectionTurnsTheWholeText) {
    CTestText text({Box(100, 50)});
    text.param.directionX = 0;
    text.param.directionY = 3;
    const tagBounds b = StitchBounds(Expanded(text));
    EXPECT_EQ(b.minX, -50);
    EXPECT_EQ(b.maxX, 0);
    EXPECT_EQ(b.minY, 0);
    EXPECT_EQ(b.maxY, 100);
}

TEST(Layout, SecondLineSitsItsTallestHeightAndTheGapBelowTheFirst) {
    for (double gap : {0.0, 15.0}) {
        SCOPED_TRACE(gap);
        CTestText text({Box(100, 100)}, {Box(50, 80), Box(50, 40)});
        text.param.lineGap = gap;
        const tagBounds b = StitchBounds(Expanded(text));
        EXPECT_EQ(b.minY, -80 - int(gap));
        EXPECT_EQ(b.maxY, 100);
        EXPECT_EQ(b.maxX, 100);
    }
}

TEST(Layout, VerticalTypesStackCharactersDownward) {
    struct Case {
        std::uint32_t type;
        tagBounds bounds;
    };
    // Cells 40 wide, 100 and 60 tall, with a depth of 10 below each baseline.
    const Case cases[] = {
        {17, {-20, 20, -170, 0}},  // top, column centred on x = 0
        {19, {-20, 20, -85, 85}},  // middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const Glyph tall = CGlyphBuilder()
                               .Cell(40, 0, 0, 100, 10)
                               .Move(0, 0)
                               .Command(kGlyphSingleStitch, {{0, 0}})
                               .Points({{0, 100}, {40, 100}, {40, 0}})
                               .End()
                               .Build();
        const Glyph low = CGlyphBuilder()
                              .Cell(40, 0, 0, 60, 10)
                              .Move(0, 0)
                              .Command(kGlyphSingleStitch, {{0, 0}})
                              .Points({{0, 60}, {40, 60}, {40, 0}})
                              .End()
                              .Build();
        const tagBounds b = StitchBounds(Expanded(CTestText({tall, low}, c.type)));
        EXPECT_EQ(b.minX, c.bounds.minX);
        EXPECT_EQ(b.maxX, c.bounds.maxX);
        EXPECT_EQ(b.minY, c.bounds.minY);
        EXPECT_EQ(b.maxY, c.bounds.maxY);
    }
}

TEST(Layout, BlankGlyphAdvancesWithoutExtraSpacing) {
    CTestText text({Box(100, 50), font::Space(30), Box(100, 50)});
    text.param.spacing = 7;
    text.param.extraAdvance = {};
    text.param.extraAdvance[0] = 5;
    text.param.extraAdvance[1] = 1000;  // after the blank: not used
    const auto stitches = Stitches(Expanded(text));
    // The last box starts after 100 + 5 + 7, then the blank's own 30.
    EXPECT_EQ(stitches[4].first, 142);
}

// The stitch at the middle of each cell's baseline.
Glyph BaselineMark(int advance) {
    return CGlyphBuilder()
        .Cell(advance, 0, 0, 50)
        .Command(kGlyphSingleStitch, {{advance / 2, 0}})
        .End()
        .Build();
}

TEST(Layout, ArcTypesPutTheCharactersOnTheCircle) {
    const double radius = 300;
    for (std::uint32_t type : {33u, 35u, 37u, 39u}) {
        SCOPED_TRACE(type);
        CTestText text({BaselineMark(60), BaselineMark(60), BaselineMark(60)}, type);
        text.param.arcRadius = radius;
        text.param.baseAngle = type >= 37 ? 3.141592653589 : 0;
        const auto stitches = Stitches(Expanded(text));
        ASSERT_EQ(stitches.size(), 3u);
        // Types 33 and 37 put the circle's point at the base angle on the origin.
        const double cy = type == 33 ? -radius : type == 37 ? radius : 0;
        for (auto [x, y] : stitches) EXPECT_NEAR(std::hypot(x, y - cy), radius, 1.5);
        // The middle character is at the top (outward types) or the bottom (inward types), and
        // the text reads from left to right.
        EXPECT_NEAR(stitches[1].first, 0, 1);
        EXPECT_LT(stitches[0].first, stitches[2].first);
        EXPECT_EQ(stitches[1].second > cy, type <= 36);
    }
}

TEST(Layout, ArcFailsWhenTooTightOrLongerThanAFullTurn) {
    struct Case {
        double radius;
        int characters;
        int status;
    };
    const Case cases[] = {
        {9.0, 1, CExpand::kArcTooTight},
        {100.0, 12, CExpand::kArcOverFullCircle},  // 12 × 60 > 2π × 100
        {100.0, 8, CExpand::kSuccess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.characters);
        CTestText text(std::vector<Glyph>(std::size_t(c.characters), BaselineMark(60)), 33);
        text.param.arcRadius = c.radius;
        int status = 0;
        Expanded(text, &status);
        EXPECT_EQ(status, c.status);
    }
}

TEST(Layout, LeadBlocksApplyOnlyBetweenCharactersOfALine) {
    // The lead-in runs from the previous character; on a line's first character its final point
    // is a move instead.
    const Glyph led = CGlyphBuilder()
                          .Cell(100, 0, 0, 50)
                          .Word(kGlyphLeadIn)
                          .Run(-20, 0)
                          .Word(kGlyphLeadInEnd)
                          .Move(0, 0)
                          .Command(kGlyphSingleStitch, {{100, 0}})
                          .End()
                          .Build();
    const auto events = Expanded(CTestText({led, led}));
    int movesBeforeBoundary = 0, stitchesBeforeBoundary = 0;
    for (const auto& e : events) {
        if (e.type == tagNeedleEvent::kBoundary) break;
        movesBeforeBoundary += e.type == tagNeedleEvent::kMove;
        stitchesBeforeBoundary += e.type == tagNeedleEvent::kStitch;
    }
    EXPECT_EQ(movesBeforeBoundary, 2);  // the block's point, then its final move
    EXPECT_EQ(stitchesBeforeBoundary, 1);
    // The second character's lead-in is sewn from the end of the first (x = 100) to x = 80.
    const auto stitches = Stitches(events);
    EXPECT_NE(std::find(stitches.begin(), stitches.end(), std::make_pair(80, 0)), stitches.end());
}

TEST(Layout, LayoutBlocksApplyByFamily) {
    const Glyph g = CGlyphBuilder()
                        .Cell(100, 0, 0, 50)
                        .Move(0, 0)
                        .Word(kGlyphNotVertical)
                        .Command(kGlyphSingleStitch, {{10, 0}})
                        .Word(kGlyphNotVerticalEnd)
                        .Word(kGlyphVerticalOnly)
                        .Command(kGlyphSingleStitch, {{0, 10}})
                        .Word(kGlyphVerticalOnlyEnd)
                        .End()
                        .Build();
    // The vertical-only stitch lands at the cell's middle, 40 below the column's top.
    EXPECT_EQ(Stitches(Expanded(CTestText({g}, 1))), (std::vector<std::pair<int, int>>{{10, 0}}));
    EXPECT_EQ(Stitches(Expanded(CTestText({g}, 17))),
              (std::vector<std::pair<int, int>>{{-50, -40}}));
}

}  // namespace
}  // namespace tessel

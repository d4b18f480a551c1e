/*
 * Builds small glyphs in memory, expands them into a needle stream and checks either the decoded
 * events or the status that came back. A glyph is assembled word by word with CGlyphBuilder,
 * wrapped with its parameters in a CTestText, then passed through ExpandOk where the stream
 * matters or through ExpandStatus where the outcome alone does. Coordinates are tenths of a
 * millimetre, so 5600 is 560 mm, and the expected stitch lists hold absolute positions. Each
 * expansion uses a CExpand of its own, so no state passes from one case to the next.
 */
#include "lettering/circle_arc.h"
#include "lettering/expand.h"
#include "tests/lettering/test_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tessel {
namespace {

using namespace test;
using Glyph = std::vector<std::uint8_t>;

// A failed expansion is reported here and gives an empty list, so the stream is decoded only after
// success. The length must be even before it is decoded.
std::vector<tagNeedleEvent> ExpandOk(const tagExpandParam& param) {
    CExpand expand;
    const int status = expand.Expand(&param);
    EXPECT_EQ(status, CExpand::kSuccess);
    if (status != CExpand::kSuccess) return {};
    EXPECT_EQ(expand.GetOutputLength() % 2, 0u);
    return Decode(expand);
}

// Makes no check of its own, so that a test can name the failure it expects.
int ExpandStatus(const tagExpandParam& param) {
    CExpand expand;
    return expand.Expand(&param);
}

// A CTestText built inside the call lives until the full expression ends, so the parameters handed
// over by address stay valid for the whole expansion.
std::vector<tagNeedleEvent> ExpandOk(const CTestText& text) { return ExpandOk(text.param); }
int ExpandStatus(const CTestText& text) { return ExpandStatus(text.param); }

TEST(Expand, RunningLineIsSewnInStepsOfAtMostTwoMillimetres) {
    struct Case {
        int length;
        double scale;
        std::vector<std::pair<int, int>> stitches;
    };
    // The step count is the length divided by 20, rounded down but at least one, and positions are
    // cut to whole units. So 59 gives two steps of 29.5, sewn at 29 and 59, not three shorter
    // ones.
    const Case cases[] = {
        {199, 0.1, {{0, 0}, {19, 0}}},  // 19.9: one step, truncated
        {40, 1.0, {{0, 0}, {20, 0}, {40, 0}}},
        {59, 1.0, {{0, 0}, {29, 0}, {59, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const Glyph g = CGlyphBuilder().Cell(0, 0, 0, 10).Move(0, 0).Run(c.length, 0).End().Build();
        CTestText text({g});
        text.param.horizontalScale = c.scale;
        EXPECT_EQ(Stitches(ExpandOk(text)), c.stitches);
    }
}

TEST(Expand, PointSharedByTwoElementsIsSewnOnce) {
    struct Case {
        const char* name;
        Glyph glyph;
        std::vector<std::pair<int, int>> stitches;
    };
    // A data point with no command word repeats the running line before it, so the polyline must
    // match two runs. A satin starting 5 units from the end of a run replaces the run's last
    // stitch: 45 is sewn and 40 is not. At 20 units away both 40 and 60 are sewn.
    const Case cases[] = {
        {"run then run",
         CGlyphBuilder().Cell(0, 0, 0, 10).Move(0, 0).Run(40, 0).Run(40, 40).End().Build(),
         {{0, 0}, {20, 0}, {40, 0}, {40, 20}, {40, 40}}},
        {"polyline by data words",
         CGlyphBuilder().Cell(0, 0, 0, 10).Move(0, 0).Run(40, 0).Point(40, 40).End().Build(),
         {{0, 0}, {20, 0}, {40, 0}, {40, 20}, {40, 40}}},
        {"single stitch then run",
         CGlyphBuilder()
             .Cell(0, 0, 0, 10)
             .Command(kGlyphSingleStitch, {{0, 0}})
             .Run(20, 0)
             .End()
             .Build(),
         {{0, 0}, {20, 0}}},
        {"run then near satin",
         CGlyphBuilder()
             .Cell(0, 0, 0, 10)
             .Move(0, 0)
             .Run(40, 0)
             .Command(kGlyphSatin, {{45, 0}, {50, 0}, {45, 4}, {50, 4}})
             .End()
             .Build(),
         {{0, 0}, {20, 0}, {45, 0}, {50, 0}, {45, 4}, {50, 4}}},
        {"run then far satin",
         CGlyphBuilder()
             .Cell(0, 0, 0, 10)
             .Move(0, 0)
             .Run(40, 0)
             .Command(kGlyphSatin, {{60, 0}, {65, 0}, {60, 4}, {65, 4}})
             .End()
             .Build(),
         {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {65, 0}, {60, 4}, {65, 4}}},
        {"satin then run",
         CGlyphBuilder()
             .Cell(0, 0, 0, 10)
             .Move(0, 0)
             .Command(kGlyphSatin, {{0, 0}, {10, 0}, {0, 4}, {10, 4}})
             .Run(10, 24)
             .End()
             .Build(),
         {{0, 0}, {10, 0}, {0, 4}, {10, 4}, {10, 24}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Stitches(ExpandOk(CTestText({c.glyph}))), c.stitches);
    }
}

TEST(Expand, ContinuedSatinColumnLeavesOutTheSharedPair) {
    // The first column sews 13 pairs, counting the one it starts on, and the second adds 12, which
    // makes 25 pairs or 50 stitches. Repeating the shared pair would give 52.
    const auto stitches = Stitches(ExpandOk(CTestText({font::I()})));
    // Two columns of 50 at spacing 4 give 12 steps each; the pair at y = 50 is sewn once.
    ASSERT_EQ(stitches.size(), 2u * (12 + 1 + 12));
    EXPECT_EQ(stitches[0], std::make_pair(0, 0));
    EXPECT_EQ(stitches[1], std::make_pair(20, 0));
    EXPECT_EQ(std::count(stitches.begin(), stitches.end(), std::make_pair(0, 50)), 1);
    EXPECT_EQ(stitches.back(), std::make_pair(20, 100));
}

// A satin column 31 wide: each penetration lies 31 from the one before.
Glyph WideSatin(bool splitMarker, int splitHeight) {
    // The marker goes in ahead of the satin because it acts on what follows it. Callers pass a
    // split height of 1000 to leave splitting off and 50 to turn it on without a marker.
    CGlyphBuilder b;
    b.Cell(0, 0, 0, 100).SplitHeight(splitHeight).Move(0, 0);
    if (splitMarker) b.Word(kGlyphSplitOn);
    return b.Command(kGlyphSatin, {{0, 0}, {31, 0}, {0, 4}, {31, 4}}).End().Build();
}

TEST(Expand, LongSatinStitchIsSplitOnlyWhenSplittingIsOn) {
    struct Case {
        const char* name;
        Glyph glyph;
        bool split;
    };
    const Case cases[] = {
        {"no marker, glyph below its split height", WideSatin(false, 1000), false},
        {"split marker", WideSatin(true, 1000), true},
        {"glyph above its split height", WideSatin(false, 50), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto events = ExpandOk(CTestText({c.glyph}));
        int longest = 0;
        // The needle crosses the column in both directions, so the sign of dx is dropped. Only dx
        // is measured, since the column advances in y by no more than 4.
        for (const auto& e : events) {
            if (e.type == tagNeedleEvent::kStitch) longest = std::max({longest, std::abs(e.dx)});
        }
        // A whole crossing shows as 31. With splitting on no part is longer than 23, so a crossing
        // takes at least two stitches. The last event is the end of the stream, which puts the
        // final penetration, (31, 4), one before it.
        EXPECT_EQ(longest, c.split ? 23 : 31);
        // Splitting changes the stitches, never the penetrations.
        EXPECT_EQ(events[events.size() - 2].x, 31);
        EXPECT_EQ(events[events.size() - 2].y, 4);
    }
}

TEST(Expand, SplitMarkerHoldsUntilClearedOrTheNextGlyph) {
    const Glyph on = CGlyphBuilder()
                         .Cell(0, 0, 0, 100)
                         .Move(0, 0)
                         .Word(kGlyphSplitOn)
                         .Word(kGlyphSplitOff)
                         .Command(kGlyphSatin, {{0, 0}, {31, 0}, {0, 4}, {31, 4}})
                         .End()
                         .Build();
    // This glyph has no marker and a split height that keeps splitting off, so as the second glyph
    // it could only be split by a marker carried over from the first.
    const Glyph wide = WideSatin(false, 1000);
    for (const auto& text :
         {std::vector<Glyph>{on}, std::vector<Glyph>{WideSatin(true, 1000), wide}}) {
        const auto events = ExpandOk(CTestText(text));
        // The last satin stitch back across the column is whole.
        const auto last = std::find_if(events.rbegin(), events.rend(), [](const tagNeedleEvent& e) {
            return e.type == tagNeedleEvent::kStitch;
        });
        // The last crossing runs from (0, 4) to (31, 4), so its dx is positive and needs no abs.
        EXPECT_EQ(last->dx, 31);
    }
}

TEST(Expand, RepeatedDataBeforeAnyStitchedElementIsMalformed) {
    struct Case {
        const char* name;
        Glyph glyph;
    };
    // Each bad glyph follows a sound "L", so a data point at its start must not pick up the last
    // element of the glyph before. One malformed glyph fails the whole text.
    const Case cases[] = {
        {"data first", CGlyphBuilder().Point(10, 10).End().Build()},
        {"data after a colour change",
         CGlyphBuilder().Word(kGlyphColorChange).Point(10, 10).End().Build()},
        {"no end word", CGlyphBuilder().Move(0, 0).Run(10, 0).Build()},
        {"point cut short", CGlyphBuilder().Move(0, 0).Word(kGlyphRun).Coordinate(5).Build()},
        {"lead-out never closed", CGlyphBuilder().Word(kGlyphLeadOut).Move(0, 0).End().Build()},
        {"header cut short", Glyph(40, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExpandStatus(CTestText({font::L(), c.glyph})), CExpand::kMalformedGlyph);
    }
}

TEST(Expand, ByteCoordinatesReadAsUnsignedBytes) {
    // Both values are above 127, so reading them as signed bytes would give -56 and -16 instead of
    // 200 and 240.
    const Glyph g = CGlyphBuilder(false).Cell(0, 0, 0, 10).Move(200, 0).Run(240, 0).End().Build();
    EXPECT_EQ(Stitches(ExpandOk(CTestText({g}))),
              (std::vector<std::pair<int, int>>{{200, 0}, {220, 0}, {240, 0}}));
}

TEST(Expand, FailsWithoutParametersPrintingGlyphsOrKnownLayout) {
    CExpand expand;
    EXPECT_EQ(expand.Expand(nullptr), CExpand::kNoParameters);
    const Glyph space = font::Space();
    // Spaces alone count as nothing to sew and give the same status as an empty text.
    EXPECT_EQ(ExpandStatus(CTestText({space, space})), CExpand::kNoPrintingGlyph);
    EXPECT_EQ(ExpandStatus(CTestText({})), CExpand::kNoPrintingGlyph);
    // The text has a glyph that prints, so the layout type alone decides the status.
    for (std::uint32_t type : {0u, 49u}) {
        EXPECT_EQ(ExpandStatus(CTestText({font::L()}, type)), CExpand::kUnknownLayoutType);
    }
}

TEST(Expand, StreamThatDoesNotFitFailsWithoutWritingPastTheBuffer) {
    // Eight hundred runs across 560 mm and back: about 224,000 stitches.
    CGlyphBuilder builder;
    // Each run ends at 0 or 5600, the farthest reach a glyph may have, so it is the full output
    // that stops the expansion and not the size check. One run is 5600 / 20 = 280 stitches, and
    // 800 of them make 224,000.
    builder.Cell(0, 0, 0, 10).Move(0, 0);
    for (int i = 0; i < 800; ++i) builder.Run(i % 2 == 0 ? 5600 : 0, 0);
    CTestText text({builder.End().Build()});
    CExpand expand;
    EXPECT_EQ(expand.Expand(&text.param), CExpand::kOutputOverflow);
    EXPECT_LE(expand.GetOutputLength(), CStitchOutput::kCapacity);
}

TEST(Expand, SatinColumnTooDenseForTheOutputIsRefusedBeforeItsFirstPenetration) {
    // A 500 mm column, 2 mm wide: 5000 / spacing penetrations on each edge, one pair apiece.
    struct Case {
        const char* name;
        std::uint16_t command;
        std::vector<std::pair<int, int>> points;
        double spacing;
        int status;
    };
    // At spacing 0.05 the column has 100,000 steps, so 100,001 penetrations on each edge and
    // 200,002 in all, which still fit. At 0.01 there are 1,000,002.
    const Case cases[] = {
        {"straight, 200,002 pairs", kGlyphSatin, {{0, 0}, {0, 20}, {5000, 0}, {5000, 20}}, 0.05,
         CExpand::kSuccess},
        {"straight, a million pairs", kGlyphSatin, {{0, 0}, {0, 20}, {5000, 0}, {5000, 20}}, 0.01,
         CExpand::kOutputOverflow},
        {"arc, a million pairs",
         kGlyphArcSatin,
         {{0, 0}, {0, 20}, {2500, 1000}, {2500, 1020}, {5000, 0}, {5000, 20}},
         0.01,
         CExpand::kOutputOverflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGlyphBuilder builder;
        builder.Cell(0, 0, 0, 10).Move(0, 0).Word(c.command);
        for (const auto& [x, y] : c.points) builder.Point(x, y);
        CTestText text({builder.End().Build()});
        text.param.satinSpacing = c.spacing;
        CExpand expand;
        EXPECT_EQ(expand.Expand(&text.param), c.status);
        if (c.status != CExpand::kSuccess) {
            // So short an output shows that the column was counted before it was sewn. Sewing
            // until the room ran out would leave a far longer one.
            EXPECT_LT(expand.GetOutputLength(), 16u);
        }
    }
}

TEST(Expand, GlyphReachingFartherThanTwiceAnyHoopIsRefusedBeforeItFillsTheOutput) {
    struct Case {
        const char* name;
        int x;
        int y;
        double scale;
        double size;
        int status;
    };
    // The limit applies to the distance after scaling, in either direction: 2801 at scale 2
    // reaches 5602. A size of 100 leaves the glyph as drawn and 200 doubles it, so the last case
    // is enlarged 256 times and its 100 units become 25,600.
    const Case cases[] = {
        {"560 mm across", 5600, 0, 1, 100, CExpand::kSuccess},
        {"a unit more", 5601, 0, 1, 100, CExpand::kGlyphTooLarge},
        {"a unit more downward", 0, -5601, 1, 100, CExpand::kGlyphTooLarge},
        {"560 mm at twice the scale", 2800, 0, 2, 100, CExpand::kSuccess},
        {"beyond at twice the scale", 2801, 0, 2, 100, CExpand::kGlyphTooLarge},
        {"beyond at twice the size", 2801, 0, 1, 200, CExpand::kGlyphTooLarge},
        {"a damaged size", 100, 0, 1, 25600, CExpand::kGlyphTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Glyph g = CGlyphBuilder().Cell(0, 0, 0, 10).Move(0, 0).Run(c.x, c.y).End().Build();
        CTestText text({g});
        text.param.horizontalScale = text.param.verticalScale = c.scale;
        text.param.firstLine.sizes[0] = c.size;
        EXPECT_EQ(ExpandStatus(text.param), c.status);
    }

    // Through three points in a line with the middle one beyond the end, an arc goes the long
    // way round the circle of the largest radius: hundreds of metres of stitches.
    const std::pair<const char*, std::pair<int, int>> arcs[] = {
        {"half a circle of 100 mm", {1000, 1000}},
        {"the long way round", {4000, 0}},
    };
    // The middle point at 4000 is itself within 5600, so checking only the given points would let
    // the long arc through. The size has to be judged on the path the arc takes.
    for (const auto& [name, middle] : arcs) {
        SCOPED_TRACE(name);
        for (const std::uint16_t command : {kGlyphArcRun, kGlyphArcSatin}) {
            CGlyphBuilder builder;
            builder.Cell(0, 0, 0, 10).Move(0, 0);
            // An arc satin gives start, middle and end as pairs, one point for each edge, here 10
            // apart. An arc run starts where the needle already is and gives only middle and end.
            if (command == kGlyphArcSatin) {
                builder.Command(command, {{0, 0}, {0, 10}, middle, {middle.first, middle.second + 10},
                                          {2000, 0}, {2000, 10}});
            } else {
                builder.Command(command, {middle, {2000, 0}});
            }
            // A middle point at y = 0 lies in line with both ends, which marks the long way round.
            // The other arc has its centre at (1000, 0) and a radius of 1000, and is accepted.
            EXPECT_EQ(ExpandStatus(CTestText({builder.End().Build()})),
                      middle.second == 0 ? CExpand::kGlyphTooLarge : CExpand::kSuccess);
        }
    }
}

TEST(Expand, GlyphsAreSeparatedByBoundariesAndTheStreamEnds) {
    const auto events = ExpandOk(CTestText({font::L(), font::C(), font::O()}));
    const auto count = [&](tagNeedleEvent::Type t) {
        return std::count_if(events.begin(), events.end(),
                             [t](const tagNeedleEvent& e) { return e.type == t; });
    };
    // Boundaries stand between glyphs and not after the last, so three glyphs have two.
    EXPECT_EQ(count(tagNeedleEvent::kBoundary), 2);
    EXPECT_EQ(count(tagNeedleEvent::kColorChange), 1);
    // Other tests count on this when they take the event before the last as the final stitch or
    // move.
    EXPECT_EQ(events.back().type, tagNeedleEvent::kEnd);
    for (const auto& e : events) {
        if (e.type == tagNeedleEvent::kMove) {
            EXPECT_NE(std::abs(e.dx), 119);
            EXPECT_NE(std::abs(e.dy), 119);
        }
    }
}

TEST(Expand, ArcRunFollowsItsCircle) {
    // The "O" is a circle of radius 40 about (50, 50), sewn in steps of at most 2 mm.
    const auto stitches = Stitches(ExpandOk(CTestText({font::O()})));
    // The circumference is about 251, which holds twelve whole steps of 20, and the starting point
    // makes thirteen. The check also keeps the loops below from passing on an empty list.
    ASSERT_GT(stitches.size(), 12u);
    for (auto [x, y] : stitches) {
        // Cutting a position to whole units can shift it by almost 1 on each axis, about 1.41
        // together, which the tolerance of 1.5 allows.
        EXPECT_NEAR(std::hypot(x - 50.0, y - 50.0), 40.0, 1.5) << x << "," << y;
    }
    for (std::size_t i = 1; i < stitches.size(); ++i) {
        // Rounding the step count down makes steps longer than 20, but they stay under 40 as long
        // as the arc is at least 20 long.
        EXPECT_LE(std::hypot(stitches[i].first - stitches[i - 1].first,
                             stitches[i].second - stitches[i - 1].second),
                  40.0);
    }
}

TEST(Expand, DegenerateArcRunStaysOnItsPoint) {
    // The arc ends where it starts, and two distinct points do not fix a circle. The middle point
    // (60, 70) is never visited, and the start is sewn a second time as the end.
    const Glyph g = CGlyphBuilder()
                        .Cell(0, 0, 0, 10)
                        .Move(30, 30)
                        .Command(kGlyphArcRun, {{60, 70}, {30, 30}})
                        .End()
                        .Build();
    EXPECT_EQ(Stitches(ExpandOk(CTestText({g}))),
              (std::vector<std::pair<int, int>>{{30, 30}, {30, 30}}));
}

TEST(Expand, ArcRunThroughPointsInALineIsSewnStraight) {
    const Glyph arc = CGlyphBuilder()
                          .Cell(0, 0, 0, 10)
                          .Move(0, 0)
                          .Command(kGlyphArcRun, {{50, 0}, {100, 0}})
                          .End()
                          .Build();
    const Glyph run = CGlyphBuilder().Cell(0, 0, 0, 10).Move(0, 0).Run(100, 0).End().Build();
    const auto stitches = Stitches(ExpandOk(CTestText({arc})));
    // Its length is measured on the circle of the largest radius, just under 100: four steps.
    EXPECT_EQ(stitches.size(), 5u);
    for (auto [x, y] : stitches) EXPECT_EQ(y, 0) << x;
    // Only the end points are compared, because the stitch counts differ: a straight run of 100
    // takes five steps where the arc takes four.
    EXPECT_EQ(stitches.back(), Stitches(ExpandOk(CTestText({run}))).back());
}

TEST(Expand, VerticalLayoutEndsOnTheRowItStartedOn) {
    for (std::uint32_t type : {17u, 20u, 25u, 32u}) {
        SCOPED_TRACE(type);
        const auto events = ExpandOk(CTestText({font::L(), font::I(), font::L()}, type));
        ASSERT_GE(events.size(), 2u);
        const tagNeedleEvent& last = events[events.size() - 2];
        // The event before the end is a move back to y = 0, so the needle leaves a vertical text
        // on its starting row.
        EXPECT_EQ(last.type, tagNeedleEvent::kMove);
        EXPECT_EQ(last.y, 0);
    }
    // A text in the default layout gets no such closing move and ends on its last stitch.
    const auto horizontal = ExpandOk(CTestText({font::L(), font::L()}));
    EXPECT_EQ(horizontal[horizontal.size() - 2].type, tagNeedleEvent::kStitch);
}

}  // namespace
}  // namespace tessel

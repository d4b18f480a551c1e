/*
 * Checks that CenterOrigin puts a block's origin at the centre of its stitches without shifting
 * them in absolute coordinates. The block's position takes up the shift, and the stream is
 * rewritten to begin with one jump from the new origin to the first stitch point and a zero stitch
 * there. Stitched collects the points before and after for comparison.
 */
#include "tests/support/design_builder.h"

#include <gtest/gtest.h>

#include <set>

namespace tessel {
namespace {

using namespace test;

// Every point where the needle makes a stitch, in absolute coordinates.
std::set<std::pair<int, int>> Stitched(const CEmbData& block) {
    std::set<std::pair<int, int>> points;
    const POINT origin = block.GetPositionPoint();
    int x = origin.x, y = origin.y;
    // A move command affects just the next displacement: the needle travels but makes no stitch
    // where it lands.
    bool moving = false;
    for (tagStatchData r : block.records) {
        if (IsCommand(r)) {
            moving = IsMoveCommand(r);
            continue;
        }
        x += r.dx;
        y += r.dy;
        if (!moving) points.emplace(x, y);
        moving = false;
    }
    return points;
}

// Stitches fall at (30, 10) and (30, 30), so the centre is (30, 20) and the position goes from
// (1000, 2000) to (1030, 2020). The jump (0, -10) leads from there to the first stitch.
TEST(CenterOrigin, ReplacesTheLeadInJumpAndFirstStitchByOneMoveFromTheCentre) {
    auto block = MakeBlock({Jump(), S(10, 10), S(20, 0), S(0, 20), End()});
    ASSERT_EQ(block->status, CEmbData::kStartsWithJump);
    block->SetPosition(1000, 2000);
    const auto before = Stitched(*block);

    ASSERT_TRUE(block->CenterOrigin());
    EXPECT_EQ(Pairs(block->records), Pairs({Jump(), S(0, -10), S(0, 0), S(0, 20), End()}));
    EXPECT_EQ(block->GetPositionPoint(), (POINT{1030, 2020}));
    EXPECT_EQ(Stitched(*block), before);
    EXPECT_EQ(block->extents, (RECT{0, 10, 0, 10}));
}

// The origin counts as a stitch point here, so the span is (0, 0) to (10, 10) and the centre (5,
// 5). Three records go in front, which moves the start of layer 1 from record 2 to 5.
TEST(CenterOrigin, StartsAStreamWithoutLeadInWithAMoveFromTheCentre) {
    auto block = MakeBlock({S(10, 0), S(0, 10), ColorChange(), S(-3, 0), End()}, 2);
    auto before = Stitched(*block);
    before.emplace(0, 0);  // the first stitch starts from the origin
    ASSERT_TRUE(block->CenterOrigin());
    EXPECT_EQ(Pairs(block->records),
              Pairs({Jump(), S(-5, -5), S(0, 0), S(10, 0), S(0, 10), ColorChange(), S(-3, 0),
                     End()}));
    EXPECT_EQ(block->GetPositionPoint(), (POINT{5, 5}));
    EXPECT_EQ(block->status, CEmbData::kStartsWithJump);
    EXPECT_EQ(block->layers[1].startRecord, 5);
    EXPECT_EQ(Stitched(*block), before);
}

TEST(CenterOrigin, AbsorbsEveryLeadInJumpAndTheStitchTheyLandOn) {
    auto block = MakeBlock({Jump(), S(100, 0), Jump(), S(100, 0), S(5, 5), S(10, 10), End()});
    ASSERT_TRUE(block->CenterOrigin());
    // The stitches span (205, 5) to (215, 15): the centre is (210, 10).
    EXPECT_EQ(block->GetPositionPoint(), (POINT{210, 10}));
    EXPECT_EQ(Pairs(block->records), Pairs({Jump(), S(-5, -5), S(0, 0), S(10, 10), End()}));
}

// The end record is missing, so the call must fail and leave the records untouched.
TEST(CenterOrigin, RefusesAnUncheckedStream) {
    auto block = MakeBlock({S(1, 1)});
    EXPECT_FALSE(block->CenterOrigin());
    EXPECT_EQ(Pairs(block->records), Pairs({S(1, 1)}));
}

}  // namespace
}  // namespace tessel

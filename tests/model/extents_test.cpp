/*
 * Checks the box around a design's stitches under mirroring, scaling and turning, and how a block
 * caches that box for its own placement. GetExtents and GetBoundRect take the transform as
 * arguments, while GetRect reports the box for the block's own angle, mirrors, scale and position.
 * Changing the scale only marks that box stale, and UpdateBounds has to run before GetRect shows
 * the change. The last tests cover how position, angle and mirror flags are normalised.
 */
#include "tests/support/design_builder.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using namespace test;

// Stitches at (10, 0), (10, 20) and (-30, 20) from the origin.
std::unique_ptr<CEmbData> MakeHook() { return MakeBlock({S(10, 0), S(0, 20), S(-40, 0), End()}); }

struct TransformCase {
    const char* what;
    int angle;
    bool mirrorH, mirrorV;
    int scale;
    // Distances from the origin, not coordinates, with y pointing up. The hook reaches x = -30, so
    // left is 30; it does not go below y = 0, so down is 0.
    RECT extents;  // left, up, right, down
    int tolerance;  // turned vectors carry the rounding of an inexact pi
};

TEST(GetExtents, FollowsEveryTransform) {
    // The order of the steps shows in the last case. Mirrored and doubled, the hook's points are
    // (20, 0), (20, -40) and (-60, -40); the clockwise turn makes (x, y) into (y, -x), giving (0,
    // -20), (-40, -20) and (-40, 60). Turning before mirroring would put the 60 at the bottom
    // instead of the top.
    const TransformCase cases[] = {
        {"as made", 0, false, false, 100, {30, 20, 10, 0}, 0},
        {"scale 200 doubles every extent", 0, false, false, 200, {60, 40, 20, 0}, 0},
        {"scale 50", 0, false, false, 50, {15, 10, 5, 0}, 0},
        {"horizontal mirror flips y", 0, true, false, 100, {30, 0, 10, 20}, 0},
        {"vertical mirror flips x", 0, false, true, 100, {10, 20, 30, 0}, 0},
        {"angle 90 turns clockwise", 90, false, false, 100, {0, 30, 20, 10}, 1},
        {"angle 180", 180, false, false, 100, {10, 0, 30, 20}, 1},
        {"angle 270", 270, false, false, 100, {20, 10, 0, 30}, 1},
        {"mirror then scale then turn", 90, true, false, 200, {40, 60, 0, 20}, 1},
    };
    auto block = MakeHook();
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RECT e = block->GetExtents(c.angle, c.mirrorH, c.mirrorV, c.scale);
        // Together with the one-sided checks below, this allows an extent to be too large by the
        // tolerance but not too small.
        EXPECT_NEAR(e.left, c.extents.left, c.tolerance);
        EXPECT_NEAR(e.top, c.extents.top, c.tolerance);
        EXPECT_NEAR(e.right, c.extents.right, c.tolerance);
        EXPECT_NEAR(e.bottom, c.extents.bottom, c.tolerance);
        // The box always encloses the stitches: rounding never pulls an extent inward.
        EXPECT_GE(e.left, c.extents.left);
        EXPECT_GE(e.top, c.extents.top);
        EXPECT_GE(e.right, c.extents.right);
        EXPECT_GE(e.bottom, c.extents.bottom);
    }
}

TEST(GetExtents, LeavesOutThePointsWhereJumpsLandOnTheWay) {
    // The needle passes x = 110 and 210 on the jumps and lands at 10 + 100 + 100 - 120 = 90, the
    // only point of the move that counts.
    auto block = MakeBlock({S(10, 0), Jump(), S(100, 0), Jump(), S(100, 0), S(-120, 50), End()});
    EXPECT_EQ(block->GetExtents(0, false, false, 100), (RECT{0, 50, 90, 0}));
}

TEST(GetExtents, NeverTakesACommandForADisplacement) {
    // A stream changed after its check: the jump is followed by the end command, whose bytes
    // (-128, 16) must not move the needle, nor may the stitch behind it count.
    auto block = MakeBlock({S(10, 0), Jump(), S(20, 0), S(5, 5), End()});
    ASSERT_TRUE(block->IsAnalyzed());
    block->records[2] = End();
    // Writing into records directly does not touch the flag, so it is set by hand. Taken as a
    // displacement, the end command would carry the needle to x = -118 and show up as a left
    // extent.
    block->boundsDirty = 1;
    EXPECT_EQ(block->GetExtents(0, false, false, 100), (RECT{0, 0, 10, 0}));
    EXPECT_EQ(block->GetExtents(0, false, false, 200), (RECT{0, 0, 20, 0}));
}

TEST(GetExtents, OfAJumpSequenceLongerThanAnIntTimesTheScaleHolds) {
    // 200,000 jump steps of 127: 2.54 km, which times a scale of 120 leaves int.
    std::vector<tagStatchData> records;
    for (int i = 0; i < 200000; ++i) {
        records.push_back(Jump());
        records.push_back(S(127, 0));
    }
    // The stitch on which the whole move lands; without it the jumps would run into the end
    // command and leave no stitch at the far point.
    records.push_back(S(0, 0));
    records.push_back(End());
    auto block = MakeBlock(std::move(records));
    // 200,000 × 127 is 25,400,000. Times 120 that is 3,048,000,000, above the int limit of
    // 2,147,483,647, though the result after dividing by 100 fits again.
    EXPECT_EQ(block->GetExtents(0, false, false, 120), (RECT{0, 0, 30480000, 0}));
}

TEST(GetExtents, OfAFailedStreamIsEmpty) {
    auto block = MakeBlock({S(10, 0), S(0, 20)});
    EXPECT_EQ(block->GetExtents(0, false, false, 100), RECT{});
}

TEST(UpdateBounds, CachesTheExtentsOfTheOwnTransformUntilItChanges) {
    auto block = MakeHook();
    block->SetPosition(100, 200);
    // The position is added to the extents: 100 - 30, 200 + 20, 100 + 10 and 200 - 0. Top is the
    // larger y. A new position shows at once, unlike a new scale.
    EXPECT_EQ(block->GetRect(), (RECT{70, 220, 110, 200}));
    block->SetScale(200);
    EXPECT_TRUE(block->boundsDirty);
    EXPECT_EQ(block->GetRect(), (RECT{70, 220, 110, 200})) << "GetRect must not update";
    block->UpdateBounds();
    EXPECT_FALSE(block->boundsDirty);
    EXPECT_EQ(block->GetRect(), (RECT{40, 240, 120, 200}));
    // The scale passed in counts here, not the block's own 200, while the position still applies.
    EXPECT_EQ(block->GetBoundRect(0, false, false, 100), (RECT{70, 220, 110, 200}));
}

TEST(Placement, RoundsThePositionHalfAwayFromZero) {
    CEmbData block;
    block.SetPosition(2.5, -2.5);
    EXPECT_EQ(block.GetPositionPoint(), (POINT{3, -3}));
    block.SetPosition(2.49, -2.49);
    EXPECT_EQ(block.GetPositionPoint(), (POINT{2, -2}));
}

TEST(Placement, KeepsAnglesWithinAFullTurn) {
    CEmbData block;
    block.Rotate(-30);
    EXPECT_EQ(block.angle, 330);
    // 330 - 700 is -370, so adding one full turn would still leave a negative angle; it takes two.
    // The -725 below takes three.
    block.Rotate(-700);
    EXPECT_EQ(block.angle, 350);
    block.SetAngle(-725);
    EXPECT_EQ(block.angle, 355);
    block.MirrorHorizontal();
    EXPECT_EQ(block.angle, 5);
}

TEST(Placement, MirroringTwiceRestoresFlagsAndAngle) {
    CEmbData block;
    block.SetAngle(30);
    block.MirrorHorizontal();
    EXPECT_EQ(block.angle, 330);
    EXPECT_TRUE(block.mirrorH);
    block.MirrorHorizontal();
    EXPECT_EQ(block.angle, 30);
    EXPECT_FALSE(block.mirrorH);
}

TEST(Placement, SetMirrorTogglesOnlyTheFlagsThatDiffer) {
    CEmbData block;
    block.SetAngle(30);
    block.SetMirror(true, true);
    EXPECT_EQ(block.angle, 30) << "two mirrors turn the angle back";
    // Only the vertical flag differs now, so the angle is negated once, from 30 to 330. Toggling
    // both flags again would leave it at 30.
    block.SetMirror(true, false);
    EXPECT_TRUE(block.mirrorH);
    EXPECT_FALSE(block.mirrorV);
    EXPECT_EQ(block.angle, 330);
}

}  // namespace
}  // namespace tessel

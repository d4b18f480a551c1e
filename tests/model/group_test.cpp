/*
 * Checks that a group carries its children along when it is turned, mirrored, scaled or moved.
 * MakePair supplies two squares on either side of the group's centre, and the tests read the
 * children's own positions, angles, scales and flags afterwards. UpdateBounds sets the group's
 * position to the centre of its children, and the transforms work about that position, so it has
 * to run once the children are added. The group owns its children, and they point back to it
 * through parent.
 */
#include "tests/support/design_builder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessel {
namespace {

using namespace test;

// A group of two 20 x 20 squares whose origins are at (-100, 0) and (100, 0).
std::unique_ptr<CEmbGroup> MakePair() {
    auto group = std::make_unique<CEmbGroup>();
    for (int x : {-100, 100}) {
        auto square = MakeBlock({S(-10, -10), S(20, 0), S(0, 20), S(-20, 0), End()});
        square->SetPosition(x, 0);
        group->AddChild(std::move(square));
    }
    group->UpdateBounds();
    return group;
}

CEmbNode& Child(CEmbGroup& group, std::size_t i) { return *group.Children()[i]; }

// Each square reaches 10 from its origin, so the group reaches 100 + 10 to either side. GetExtents
// at scale 200 doubles the squares but not their distance from the centre: 100 + 20.
TEST(Group, UpdateBoundsCentresTheGroupOnItsChildren) {
    auto group = MakePair();
    EXPECT_EQ(group->GetPositionPoint(), (POINT{0, 0}));
    EXPECT_EQ(group->extents, (RECT{110, 10, 110, 10}));
    EXPECT_EQ(group->GetRecordCount(), 10);
    EXPECT_EQ(group->GetLayerCount(), 2);
    EXPECT_EQ(group->GetExtents(0, false, false, 200), (RECT{120, 20, 120, 20}));
}

// 450 wraps to 90. A clockwise quarter turn takes (x, y) to (y, -x), so (-100, 0) lands on (0,
// 100).
TEST(Group, RotateTurnsChildrenAboutItsCentre) {
    auto group = MakePair();
    group->Rotate(450);
    EXPECT_EQ(group->angle, 90);
    EXPECT_EQ(Child(*group, 0).angle, 90);
    EXPECT_NEAR(Child(*group, 0).positionX, 0, 1e-9);
    EXPECT_NEAR(Child(*group, 0).positionY, 100, 1e-9) << "left child turns clockwise to the top";
    EXPECT_NEAR(Child(*group, 1).positionY, -100, 1e-9);
}

TEST(Group, RotateByAFullTurnAndABitTurnsByTheBit) {
    auto group = MakePair();
    group->Rotate(370);
    EXPECT_EQ(group->angle, 10);
    EXPECT_EQ(Child(*group, 1).angle, 10);
    EXPECT_NEAR(Child(*group, 1).positionX, 100 * std::cos(10 * kPi / 180), 1e-9);
    EXPECT_NEAR(Child(*group, 1).positionY, -100 * std::sin(10 * kPi / 180), 1e-9);
}

// A zero or whole turn moves nothing, so it must not mark the bounds dirty.
TEST(Group, RotateByNothingLeavesTheBoundsClean) {
    auto group = MakePair();
    group->Rotate(0);
    group->Rotate(360);
    EXPECT_EQ(group->angle, 0);
    EXPECT_FALSE(group->boundsDirty);
}

// The second call turns by -180, from 90 to -90, stored as 270. The left child goes from (0, 100)
// to (0, -100).
TEST(Group, SetAngleTurnsChildrenByTheDifference) {
    auto group = MakePair();
    group->SetAngle(90);
    group->SetAngle(-90);
    EXPECT_EQ(group->angle, 270);
    EXPECT_EQ(Child(*group, 0).angle, 270);
    EXPECT_NEAR(Child(*group, 0).positionY, -100, 1e-9);
}

TEST(Group, MirrorReflectsChildrenAcrossItsCentre) {
    auto group = MakePair();
    group->Offset(0, 50);
    Child(*group, 0).Offset(0, 30);  // (-100, 80) about a group centre at (0, 50)
    // The mirror line runs through the group's stored position, y = 50, which the child's own
    // offset has not changed: 80 becomes 2 * 50 - 80 = 20.
    group->MirrorHorizontal();
    EXPECT_DOUBLE_EQ(Child(*group, 0).positionY, 20);
    EXPECT_TRUE(Child(*group, 0).mirrorH);
    EXPECT_TRUE(group->mirrorH);
    group->MirrorVertical();
    EXPECT_DOUBLE_EQ(Child(*group, 0).positionX, 100);
    EXPECT_DOUBLE_EQ(Child(*group, 1).positionX, -100);
    EXPECT_TRUE(Child(*group, 1).mirrorV);
}

// The 50 is added as percentage points, not multiplied in, so children at different scales grow by
// different factors. Taking the points off again restores both scales, 100 and 50.
TEST(Group, ScaleByAddsTheSamePointsToEveryChild) {
    auto group = MakePair();
    Child(*group, 1).SetScale(50);
    group->ScaleBy(50);
    EXPECT_EQ(group->scale, 150);
    EXPECT_EQ(Child(*group, 0).scale, 150);
    EXPECT_EQ(Child(*group, 1).scale, 100);
    EXPECT_DOUBLE_EQ(Child(*group, 0).positionX, -150) << "offset grows by 150/100";
    EXPECT_DOUBLE_EQ(Child(*group, 1).positionX, 200) << "offset grows by 100/50";
    group->SetScale(100);
    EXPECT_EQ(Child(*group, 0).scale, 100);
    EXPECT_EQ(Child(*group, 1).scale, 50);
}

TEST(Group, SetPositionMovesTheChildrenAlong) {
    auto group = MakePair();
    group->SetPosition(30, -40);
    EXPECT_DOUBLE_EQ(Child(*group, 0).positionX, -70);
    EXPECT_DOUBLE_EQ(Child(*group, 1).positionY, -40);
    // The children move by the difference from the old position, fraction included: 0.5 takes -70
    // to -69.5.
    group->SetPosition(30.5, -40.0);
    EXPECT_DOUBLE_EQ(Child(*group, 0).positionX, -69.5);
}

TEST(Group, NestedGroupsMoveWithTheirParent) {
    auto outer = std::make_unique<CEmbGroup>();
    outer->AddChild(MakePair());
    outer->AddChild(MakeLine(10, 0));
    outer->UpdateBounds();
    outer->Offset(5, 5);
    auto& inner = *Child(*outer, 0).AsGroup();
    EXPECT_DOUBLE_EQ(Child(inner, 0).positionX, -95);
    EXPECT_EQ(inner.parent, outer.get());
}

TEST(Group, RemoveChildHandsItBackUnlinked) {
    auto group = MakePair();
    CEmbNode* first = &Child(*group, 0);
    std::unique_ptr<CEmbNode> removed = group->RemoveChild(first);
    ASSERT_EQ(removed.get(), first);
    EXPECT_EQ(removed->parent, nullptr);
    EXPECT_EQ(group->Children().size(), 1u);
    EXPECT_TRUE(group->boundsDirty);
    // The child is no longer in the group, so the result is null. removed still owns it, which
    // keeps first valid here.
    EXPECT_EQ(group->RemoveChild(first), nullptr);
}

// With no children there is no centre to take, so UpdateBounds puts the position back to (0, 0)
// instead of keeping (40, 40).
TEST(Group, EmptyGroupHasNoExtentsAndIsNotAllLight) {
    CEmbGroup group;
    group.SetPosition(40, 40);
    group.UpdateBounds();
    EXPECT_EQ(group.extents, RECT{});
    EXPECT_EQ(group.GetPositionPoint(), (POINT{0, 0}));
    EXPECT_FALSE(group.IsAllLightColors());
}

}  // namespace
}  // namespace tessel

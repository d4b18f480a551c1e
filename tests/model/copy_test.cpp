/*
 * Checks deep copies of blocks and groups, then two colour helpers that work on layers. Copy fills
 * an existing node and reports success, while Clone returns a new node or null. A block needs
 * layers to be copied, and a group copies its children in turn, so one child that fails makes the
 * whole group copy fail.
 */
#include "tests/support/design_builder.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using namespace test;

TEST(Copy, OfABlockIsDeepAndKeepsPlacementButNotClassOrSelection) {
    auto src = MakeBlock({S(10, 0), ColorChange(), S(0, 10), End()}, 2);
    src->SetPosition(3.25, 4.0);
    src->SetAngle(45);
    src->MirrorVertical();
    src->SetScale(80);
    src->designClass = CEmbData::kTesselDesign;
    src->selected = 1;
    src->layers[1].chartColorFlag = 1;
    src->layers[1].chartColor.threadNumber = 1800;

    CEmbData copy;
    ASSERT_TRUE(copy.Copy(*src));
    EXPECT_DOUBLE_EQ(copy.positionX, 3.25);
    EXPECT_EQ(copy.angle, src->angle);
    EXPECT_EQ(copy.mirrorV, 1);
    EXPECT_EQ(copy.scale, 80);
    EXPECT_EQ(copy.designClass, 0);
    EXPECT_EQ(copy.selected, 0);
    EXPECT_EQ(copy.layers[1].chartColor.threadNumber, 1800);
    EXPECT_EQ(copy.layers[1].startRecord, 1);
    // The source's bounds were stale when it was copied, after SetScale, and are refreshed here;
    // equal extents show that the copy already held current ones.
    src->UpdateBounds();
    EXPECT_EQ(copy.extents, src->extents);

    // The records must not be shared: the source keeps its 10 when the copy is written to.
    copy.records[0] = S(99, 99);
    EXPECT_EQ(src->records[0].dx, 10);
    EXPECT_TRUE(copy.Copy(copy)) << "copying onto itself changes nothing";
    EXPECT_EQ(copy.records[0].dx, 99);
}

TEST(Copy, OfABlockWithoutLayersFails) {
    CEmbData empty, copy;
    EXPECT_FALSE(copy.Copy(empty));
    EXPECT_EQ(copy.Clone(), nullptr);
}

TEST(Copy, OfAGroupCopiesEveryLevel) {
    auto inner = std::make_unique<CEmbGroup>();
    inner->AddChild(MakeLine(20, 0));
    auto src = std::make_unique<CEmbGroup>();
    src->AddChild(std::move(inner));
    src->AddChild(MakeLine(0, 30));
    src->Offset(7, 7);
    src->UpdateBounds();

    std::unique_ptr<CEmbNode> clone = src->Clone();
    ASSERT_NE(clone, nullptr);
    CEmbGroup& copy = *clone->AsGroup();
    ASSERT_EQ(copy.Children().size(), 2u);
    CEmbGroup* copiedInner = copy.Children()[0]->AsGroup();
    ASSERT_NE(copiedInner, nullptr);
    EXPECT_NE(copiedInner, src->Children()[0].get());
    // Parent links have to be rebuilt inside the copy; links carried over would lead back to the
    // source and dangle once it is gone.
    EXPECT_EQ(copiedInner->parent, &copy);
    EXPECT_EQ(copiedInner->Children()[0]->parent, copiedInner);
    EXPECT_EQ(copy.GetRect(), src->GetRect());
    EXPECT_EQ(copy.GetRecordCount(), src->GetRecordCount());
}

// The first child is copied before the block without layers fails, and it stays in the target: a
// failed copy is not rolled back.
TEST(Copy, OfAGroupWithAnUncopyableChildFails) {
    CEmbGroup src;
    src.AddChild(MakeLine(20, 0));
    src.AddChild(std::make_unique<CEmbData>());
    CEmbGroup copy;
    EXPECT_FALSE(copy.Copy(src));
    EXPECT_EQ(copy.Children().size(), 1u);
}

// An index of 0 marks a layer as unset. Layer 1 already has 2 and keeps it, and an index out of
// range changes nothing.
TEST(FillUnsetThreads, GivesUnsetLayersTheIndex) {
    auto block = MakeBlock({S(1, 0), ColorChange(), S(1, 0), ColorChange(), S(1, 0), End()}, 3);
    block->layers[0].standardIndex = 0;
    block->layers[2].standardIndex = 0;
    block->FillUnsetThreads(79);
    EXPECT_EQ(block->layers[0].standardIndex, 0) << "79 is past the standard colours";
    block->FillUnsetThreads(1);
    EXPECT_EQ(block->layers[0].standardIndex, 1);
    EXPECT_EQ(block->layers[1].standardIndex, 2);
    EXPECT_EQ(block->layers[2].standardIndex, 1);
}

// The limit is strict: 221 passes, and 220 in a single channel fails the whole block.
TEST(IsAllLightColors, NeedsEveryLayerAbove220InEveryChannel) {
    auto block = MakeBlock({S(1, 0), ColorChange(), S(1, 0), End()}, 2);
    for (CLayerInfo& layer : block->layers) {
        layer.chartColorFlag = 1;
        layer.chartColor.red = layer.chartColor.green = layer.chartColor.blue = 221;
    }
    EXPECT_TRUE(block->IsAllLightColors());
    block->layers[1].chartColor.blue = 220;
    EXPECT_FALSE(block->IsAllLightColors());

    CEmbGroup group;
    group.AddChild(std::move(block));
    EXPECT_FALSE(group.IsAllLightColors());
    // The block now belongs to the group, so its layer is reached through the child.
    group.Children()[0]->AsData()->layers[1].chartColor.blue = 255;
    EXPECT_TRUE(group.IsAllLightColors());
    // With no layers to look at, the answer is false rather than vacuously true.
    EXPECT_FALSE(CEmbData().IsAllLightColors());
}

}  // namespace
}  // namespace tessel

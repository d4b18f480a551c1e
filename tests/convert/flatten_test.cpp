/*
 * Checks how CEmbConvert turns a list of blocks and groups into one continuous record stream with
 * all placement worked in. Each test builds small blocks, sets position, angle, mirroring or scale
 * on them, and converts them into an output CEmbData. Results are compared either record by
 * record, where splitting and rounding matter, or as the absolute points from MoveEnds, where only
 * the landing places matter. The element lists hold plain pointers, so the tests keep the blocks
 * and groups alive during the conversion.
 */
#include "model/convert/emb_convert.h"
#include "tests/support/design_builder.h"
#include "tests/support/stream_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace tessel {
namespace {

using namespace test;
using Records = std::vector<std::pair<int, int>>;
// Commands as Pairs shows them: -128 stands first and the second number tells them apart. A jump
// command is followed by a pair with its displacement.
constexpr std::pair<int, int> kJump{-128, 2};
constexpr std::pair<int, int> kColourChange{-128, 1};
constexpr std::pair<int, int> kEndRecord{-128, 0x10};

// A generated element: its stream is already made at its size.
class CGeneratedBlock : public CEmbData {
public:
    // Makes the conversion leave the block's scale out, as GeneratedElementIsPlacedAtItsOwnSize
    // checks.
    bool IsCompData() const override { return true; }
};

std::vector<CEmbNode*> List(std::initializer_list<CEmbNode*> elements) { return elements; }

// Uses EXPECT rather than ASSERT, since a function that returns a value cannot use gtest's ASSERT
// macros. After a failure the caller still gets the records and goes on.
Records Flatten(const std::vector<CEmbNode*>& elements) {
    CEmbConvert convert;
    CEmbData out;
    EXPECT_TRUE(convert.Convert(&out, elements));
    EXPECT_EQ(StreamFormFault(out.records), "");
    return Pairs(out.records);
}

// The second block's leading jump lands with its first stitch; with the approach step and the
// landing stitch it is cut into three pieces.
TEST(Flatten, ConsecutiveBlocksAreSeparatedByAColourChange) {
    auto first = MakeBlock({S(5, 0), End()});
    auto second = MakeBlock({Jump(), S(0, 0), S(0, 7), S(1, 1), End()});
    second->layers[0].standardIndex = 9;
    // The second block starts where the first ends, so its approach is zero and the 7 units of its
    // landing stitch are all that is cut, into 2, 2 and 3.
    second->SetPosition(5, 0);
    CEmbConvert convert;
    CEmbData out;
    ASSERT_TRUE(convert.Convert(&out, List({first.get(), second.get()})));
    EXPECT_EQ(Pairs(out.records), (Records{{5, 0},
                                           kColourChange,
                                           {0, 0},
                                           kJump,
                                           {0, 2},
                                           kJump,
                                           {0, 2},
                                           {0, 3},
                                           {1, 1},
                                           kEndRecord}));
    ASSERT_EQ(out.GetLayerCount(), 2);
    EXPECT_EQ(out.layers[1].standardIndex, 9);
    // Record 0 is the first block's stitch, so the second layer starts at the colour change
    // itself, record 1.
    EXPECT_EQ(out.layers[1].startRecord, 1);
}

TEST(Flatten, BlockThatFailedItsCheckContributesNothing) {
    auto first = MakeBlock({S(5, 0), End()});
    auto broken = MakeBlock({S(1, 1)});  // no end command
    ASSERT_EQ(broken->status, CEmbData::kMissingEnd);
    auto last = MakeBlock({S(0, 3), End()});
    // Placed at the end of the first block: the approach is {0, 0}, and a stitch or colour change
    // from the broken block would show at once.
    last->SetPosition(5, 0);
    EXPECT_EQ(Flatten(List({first.get(), broken.get(), last.get()})),
              (Records{{5, 0}, kColourChange, {0, 0}, {0, 3}, kEndRecord}));
}

TEST(Flatten, ApproachIsMergedIntoTheLeadingJump) {
    auto block = MakeBlock({Jump(), S(0, 0), S(5, 0), End()});
    block->SetPosition(1000, 0);
    const Records records = Flatten(List({block.get()}));
    // 8 approach steps, the block's own jump and one more for the landing stitch.
    ASSERT_EQ(records.size(), 2u * 9 + 1 + 1);
    // The whole move is 1000 + 5 units in ten pieces. Nine are a jump command with its
    // displacement, records 0 to 17; the tenth is the landing stitch at record 18, without a
    // command, and the end record follows.
    for (std::size_t i = 0; i < 18; i += 2) EXPECT_EQ(records[i], kJump);
    EXPECT_NE(records[18], kJump);
    CEmbData out;
    CEmbConvert().Convert(&out, List({block.get()}));
    EXPECT_EQ(MoveEnds(out.records).back(), (Point{1005, 0}));
}

TEST(Flatten, PlacementTurnsMirrorsAndScalesEveryDisplacement) {
    struct Case {
        int angle;
        bool mirrorH, mirrorV;
        int scale;
        tagStatchData source;
        Records records;
    };
    // mirrorH negates y and mirrorV negates x. At 150 percent, 100 becomes 150, too long for one
    // record, and is cut into a jump of 119 and a stitch of 31. At 50 percent, -1.5 and 2.5 become
    // -2 and 3: halves round away from zero.
    const Case cases[] = {
        // Stitches turn by minus the angle: clockwise on screen with y up.
        {90, false, false, 100, S(10, 0), {{0, -10}}},
        {0, true, false, 100, S(10, 4), {{10, -4}}},
        {0, false, true, 100, S(10, 4), {{-10, 4}}},
        {0, false, false, 150, S(100, 0), {kJump, {119, 0}, {31, 0}}},
        {0, false, false, 50, S(-3, 5), {{-2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.scale);
        auto block = MakeBlock({c.source, End()});
        block->angle = c.angle;
        block->mirrorH = c.mirrorH;
        block->mirrorV = c.mirrorV;
        block->scale = c.scale;
        Records expected = c.records;
        expected.push_back(kEndRecord);
        EXPECT_EQ(Flatten(List({block.get()})), expected);
    }
}

TEST(Flatten, MarkedJumpInTheSourceIsOneStitch) {
    // 119 on either axis, of either sign, marks a long stitch; the stitch after it is part of it.
    struct Case {
        tagStatchData jump;
        tagStatchData next;
        Records records;
    };
    // The axis with 119 keeps its split, while the other axis is shared between both records: a
    // total of 3 becomes 2 and 1, a total of 4 becomes 2 and 2. In the last case 118 + 10 = 128 is
    // cut evenly into 42, 43 and 43.
    const Case cases[] = {
        {S(119, 0), S(10, 0), {kJump, {119, 0}, {10, 0}}},
        {S(-119, 3), S(-10, 0), {kJump, {-119, 2}, {-10, 1}}},
        {S(0, 119), S(0, 10), {kJump, {0, 119}, {0, 10}}},
        {S(4, -119), S(0, -10), {kJump, {2, -119}, {2, -10}}},
        // 118 is an ordinary jump: the move is cut into jump steps again.
        {S(118, 0), S(10, 0), {kJump, {42, 0}, kJump, {43, 0}, {43, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.jump.dx) << ", " << int(c.jump.dy));
        auto block = MakeBlock({Jump(), c.jump, c.next, S(1, 1), End()});
        Records expected = c.records;
        // This ordinary stitch shows that the marking ends with the one stitch after the jump.
        expected.push_back({1, 1});
        expected.push_back(kEndRecord);
        EXPECT_EQ(Flatten(List({block.get()})), expected);
    }
}

TEST(Flatten, GeneratedElementIsPlacedAtItsOwnSize) {
    CGeneratedBlock generated;
    generated.AllocLayers(1);
    generated.records = {S(40, 0), End()};
    // The block is not built by MakeBlock, so the test allocates its layer and runs Analyze
    // itself, after the records are in place.
    generated.Analyze();
    generated.scale = 200;
    // The scale of 200 is ignored: the stitch stays 40 and does not become 80.
    EXPECT_EQ(Flatten(List({&generated})), (Records{{40, 0}, kEndRecord}));
}

TEST(Flatten, OutputTakesTheDesignClassOfATrailingBlockOnly) {
    auto block = MakeBlock({S(5, 0), End()});
    block->designClass = CEmbData::kTesselDesign;
    auto group = std::make_unique<CEmbGroup>();
    group->AddChild(MakeBlock({S(1, 0), End()}));
    CEmbData out;
    // Leftover placement on the output must be reset, because the converted records already
    // contain all placement; keeping it would apply it twice.
    out.SetPosition(40, 40);
    out.angle = 30;
    out.scale = 80;
    ASSERT_TRUE(CEmbConvert().Convert(&out, List({group.get(), block.get()})));
    EXPECT_EQ(out.designClass, CEmbData::kTesselDesign);
    EXPECT_EQ(out.positionX, 0);
    EXPECT_EQ(out.angle, 0);
    EXPECT_EQ(out.scale, 100);
    // The same output is used again, still holding kTesselDesign from the run before. With a group
    // last, the class must go back to 0.
    ASSERT_TRUE(CEmbConvert().Convert(&out, List({block.get(), group.get()})));
    EXPECT_EQ(out.designClass, 0);
}

TEST(Flatten, GroupChildrenAreAppendedInOrderWithTheirOwnPlacement) {
    auto group = std::make_unique<CEmbGroup>();
    group->AddChild(MakeBlock({S(2, 0), End()}));
    auto inner = std::make_unique<CEmbGroup>();
    auto turned = MakeBlock({S(2, 0), End()});
    turned->SetPosition(10, 0);
    turned->angle = 180;
    inner->AddChild(std::move(turned));
    group->AddChild(std::move(inner));
    // The group's own angle is already in its children's placement.
    group->angle = 45;
    CEmbData out;
    ASSERT_TRUE(CEmbConvert().Convert(&out, List({group.get()})));
    // The turned child starts at (10, 0), and its stitch of 2 points backwards, so it ends at (8,
    // 0). If the group's 45 degrees were applied as well, the points would leave the x axis.
    EXPECT_EQ(MoveEnds(out.records), (std::vector<Point>{{2, 0}, {8, 0}}));
}

TEST(Flatten, NothingToFlattenFails) {
    auto broken = MakeBlock({S(1, 1)});
    CEmbData out;
    // An empty list and a list whose only block failed its check both count as nothing to flatten,
    // and neither writes records.
    EXPECT_FALSE(CEmbConvert().Convert(&out, {}));
    EXPECT_FALSE(CEmbConvert().Convert(&out, List({broken.get()})));
    EXPECT_TRUE(out.records.empty());
}

TEST(Flatten, OutputMayBeOneOfTheElements) {
    auto block = MakeBlock({S(5, 0), End()});
    block->SetPosition(3, 0);
    // The block is source and target at once, so its records and position must be read before they
    // are overwritten. The offset of 3 goes into the first stitch, 3 + 5 = 8, and the position
    // then returns to 0.
    ASSERT_TRUE(CEmbConvert().Convert(block.get(), List({block.get()})));
    EXPECT_EQ(Pairs(block->records), (Records{{8, 0}, kEndRecord}));
    EXPECT_EQ(block->positionX, 0);
}

}  // namespace
}  // namespace tessel

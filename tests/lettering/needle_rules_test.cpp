/*
 * Drives a CNeedleRules through moves, single, satin and running stitches and compares the pairs
 * it writes with worked values. The needle writes into the fixture's CStitchOutput, and Written
 * decodes those bytes and keeps the events of one type. The needle carries its position and split
 * counter from call to call, so a test that loops over cases clears the output each time and
 * resets the needle where a case must start at the origin.
 */
#include "lettering/needle_rules.h"
#include "tests/lettering/test_font.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tessel {
namespace {

using test::Decode;
using test::tagNeedleEvent;
using Steps = std::vector<std::pair<int, int>>;

class NeedleRules : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(out.Allocate()); }

    // Every pair written so far, as (dx, dy), moves and stitches alike.
    Steps Written(tagNeedleEvent::Type type) const {
        Steps steps;
        for (const auto& e : Decode(out.Data(), out.Length())) {
            if (e.type == type) steps.emplace_back(e.dx, e.dy);
        }
        return steps;
    }

    CStitchOutput out;
    // Bound to out, so out has to be declared first.
    CNeedleRules needle{out};
};

// A step of 119 is cut at 118 and the other coordinate shrinks in proportion: for (127, 119), 127
// * 118 / 119 is 125.9, cut to 125, which leaves (2, 1). (254, 238) is two such steps and ends
// with an empty move.
TEST_F(NeedleRules, LongMovesAreCutIntoStepsThatNeverHold119) {
    struct Case {
        POINT target;
        Steps moves;
    };
    const Case cases[] = {
        {{300, 0}, {{127, 0}, {127, 0}, {46, 0}}},
        {{119, 0}, {{118, 0}, {1, 0}}},
        {{0, -119}, {{0, -118}, {0, -1}}},
        {{127, 119}, {{125, 118}, {2, 1}}},
        {{254, 238}, {{125, 118}, {2, 1}, {125, 118}, {2, 1}, {0, 0}}},
        {{5, 5}, {{5, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        ASSERT_TRUE(out.Allocate());
        needle.Reset();
        needle.MoveTo(c.target);
        EXPECT_EQ(Written(tagNeedleEvent::kMove), c.moves);
        EXPECT_EQ(needle.Position(), c.target);
    }
}

TEST_F(NeedleRules, VeryLongMoveKeepsEveryStepWithinAPair) {
    const POINT target{127 * 1000, 126999};
    needle.MoveTo(target);
    int x = 0, y = 0;
    for (auto [dx, dy] : Written(tagNeedleEvent::kMove)) {
        EXPECT_LE(std::abs(dx), 127);
        EXPECT_LE(std::abs(dy), 127);
        x += dx;
        y += dy;
    }
    EXPECT_EQ(x, target.x);
    EXPECT_EQ(y, target.y);
}

TEST_F(NeedleRules, SingleStitchMovesAllButItsLastStep) {
    needle.SingleStitchTo({300, 0});
    EXPECT_EQ(Written(tagNeedleEvent::kMove), (Steps{{127, 0}, {127, 0}}));
    EXPECT_EQ(Written(tagNeedleEvent::kStitch), (Steps{{46, 0}}));
}

TEST_F(NeedleRules, SplitSatinStitchesStaggerTheirFirstPiece) {
    // Back and forth across a column 90 wide: m = 3, k = 10, p = 9, long step 27.
    const Steps expected[] = {
        {{27, 0}, {27, 0}, {27, 0}, {9, 0}},       // counter 1: no first piece
        {{-27, 0}, {-27, 0}, {-27, 0}, {-9, 0}},   // 2
        {{18, 0}, {27, 0}, {27, 0}, {18, 0}},      // 3: first piece 2p
        {{-14, 0}, {-27, 0}, {-27, 0}, {-22, 0}},  // 4: p and 5 more
        {{14, 0}, {27, 0}, {27, 0}, {22, 0}},      // 5
        {{-18, 0}, {-27, 0}, {-27, 0}, {-18, 0}},  // 6
    };
    // The output starts afresh for each stitch, but the needle is not reset: the counter has to
    // run on from 1 to 6, and each stitch starts where the last one ended.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_TRUE(out.Allocate());
        needle.SatinTo({i % 2 == 0 ? 90 : 0, 0}, true);
        EXPECT_EQ(needle.SplitCount(), i + 1);
        EXPECT_EQ(Written(tagNeedleEvent::kStitch), expected[i]);
    }
}

// The first stitch is 200 wide and gets split; the second is 30 long and goes out whole, so the
// counter stays at 1.
TEST_F(NeedleRules, SatinStitchBeyondAPairIsSplitEvenWithSplittingOff) {
    needle.SatinTo({200, 50}, false);
    needle.SatinTo({200, 80}, false);
    int x = 0, y = 0;
    for (auto [dx, dy] : Written(tagNeedleEvent::kStitch)) {
        EXPECT_LE(std::abs(dx), 40);
        x += dx;
        y += dy;
    }
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 80);
    EXPECT_EQ(needle.SplitCount(), 1);
}

// 300 needs three pieces to stay within 127. -10 does not divide by three, so the last piece takes
// -4 and the sum stays exact.
TEST_F(NeedleRules, RunningStitchFromAFarPointIsSewnInPiecesWithinAPair) {
    needle.RunTo({300, -10});
    EXPECT_EQ(Written(tagNeedleEvent::kStitch), (Steps{{100, -3}, {100, -3}, {100, -4}}));
}

TEST_F(NeedleRules, PairThatDoesNotFitIsDroppedAndRemembered) {
    // A stitch takes two bytes, so this fills the buffer to the last byte without overflowing.
    for (std::size_t i = 0; i < CStitchOutput::kCapacity / 2; ++i) out.Stitch(1, 1);
    EXPECT_FALSE(out.Overflowed());
    needle.MoveTo({1000000, 0});
    EXPECT_TRUE(out.Overflowed());
    EXPECT_EQ(out.Length(), CStitchOutput::kCapacity);
}

}  // namespace
}  // namespace tessel

/*
 * Checks how moves of any length are cut into stitch and jump records that hold at most 127 per
 * axis. EmitStitch marks a long stitch by a first jump of 119, so EmitJump has to keep 119 out of
 * its jump pieces, or a plain move would read as a long stitch. The tables compare exact records,
 * and Sum checks the total where listing every piece would be too long.
 */
#include "model/convert/emb_convert.h"
#include "tests/support/design_builder.h"
#include "tests/support/stream_check.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace tessel {
namespace {

using test::Pairs;
using Records = std::vector<std::pair<int, int>>;
constexpr std::pair<int, int> kJump{-128, 2};

// The last move end is the total displacement, as the ends add up from the origin. A stream
// without moves gives zero.
std::pair<long, long> Sum(const std::vector<tagStatchData>& records) {
    const auto ends = test::MoveEnds(records);
    return ends.empty() ? std::pair<long, long>{0, 0} : ends.back();
}

TEST(StitchEncoding, StitchesLongerThanOneRecordAreMarkedWith119) {
    struct Case {
        int dx, dy;
        Records records;
    };
    // The longer axis starts with 119 and the rest is shared out, while the shorter axis is split
    // over all pieces. For (400, 100) the remaining 281 becomes 94, 94 and 93, beside four times
    // 25. The last piece has no jump before it and lands the stitch.
    const std::array<Case, 6> cases = {{
        {5, -3, {{5, -3}}},
        {-127, 127, {{-127, 127}}},
        {200, 0, {kJump, {119, 0}, {81, 0}}},
        {-10, -150, {kJump, {-5, -119}, {-5, -31}}},
        {400, 100, {kJump, {119, 25}, kJump, {94, 25}, kJump, {94, 25}, {93, 25}}},
        // An even cut would give a second piece of 119, which would read as another mark.
        {357, 0, {kJump, {119, 0}, kJump, {118, 0}, {120, 0}}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        CEmbConvert convert;
        convert.EmitStitch(c.dx, c.dy);
        EXPECT_EQ(Pairs(convert.OutputRecords()), c.records);
    }
}

TEST(StitchEncoding, ApproachStepsCountJumpsOfAtMost127) {
    struct Case {
        int dx, dy, steps;
    };
    // 1000 takes 8 steps, as 7 times 127 is only 889. The count is not a plain rounding up,
    // though: 119 takes 3 and 300 takes 4.
    const std::array<Case, 6> cases = {{
        {0, 0, 1},
        {1000, 0, 8},
        {119, 0, 3},
        {0, -119, 3},
        {127, -127, 1},
        {300, -40, 4},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        EXPECT_EQ(CEmbConvert::CountApproachSteps(c.dx, c.dy), c.steps);
    }
}

TEST(StitchEncoding, JumpMovesAreCutEvenlyAndNeverStartWith119) {
    struct Case {
        int dx, dy, steps;
        bool endWithStitch;
        Records records;
    };
    // A closing stitch adds a piece to the steps asked for, so (50, -20) in one step becomes two
    // halves. With 237 in two jumps the second would be 119, so it is cut to 118 and the last 1
    // gets its own jump.
    const std::array<Case, 7> cases = {{
        {50, -20, 1, false, {kJump, {50, -20}}},
        {50, -20, 1, true, {kJump, {25, -10}, {25, -10}}},
        {119, 0, 1, false, {kJump, {59, 0}, kJump, {60, 0}}},
        {238, 0, 1, true, {kJump, {118, 0}, {120, 0}}},
        // Too long for the steps asked for: more are taken until none is above 127.
        {300, 0, 1, true, {kJump, {100, 0}, kJump, {100, 0}, {100, 0}}},
        // No jump piece after the first carries 119 either.
        {357, 0, 2, true, {kJump, {118, 0}, kJump, {118, 0}, {121, 0}}},
        {237, 0, 1, false, {kJump, {118, 0}, kJump, {118, 0}, kJump, {1, 0}}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << " in " << c.steps);
        CEmbConvert convert;
        convert.EmitJump(c.dx, c.dy, c.steps, c.endWithStitch);
        EXPECT_EQ(Pairs(convert.OutputRecords()), c.records);
    }
}

// Beyond 250 steps of 127 a capped step count would need pieces no record can hold.
TEST(StitchEncoding, VeryLongJumpsStillAddUp) {
    CEmbConvert convert;
    convert.EmitJump(-40000, 1234, 3, true);
    // EmitJump writes moves only, so the end record is added by hand before the form is checked.
    convert.AppendRecord(-128, 0x10);
    EXPECT_EQ(Sum(convert.OutputRecords()), (std::pair<long, long>{-40000, 1234}));
    EXPECT_EQ(test::StreamFormFault(convert.OutputRecords()), "");
}

}  // namespace
}  // namespace tessel

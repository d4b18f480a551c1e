/*
 * Checks how a jump becomes stitch records, how a record packs into two bytes, and what a fresh
 * layer reports. The jump tests call BuildJumpRecords twice, first with a null pointer to learn
 * the count, then with a buffer of at least that size to fill. The displacements are listed
 * literally, so a change in how a move is cut shows up even if its sum stays right.
 */
#include "model/stitch_stream/jump_records.h"
#include "model/stitch_stream/layer_info.h"
#include "tests/support/design_builder.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using test::Pairs;

struct JumpCase {
    int dx, dy;
    std::vector<std::pair<int, int>> steps;  // the displacement after each jump command
};

TEST(BuildJumpRecords, CutsMovesIntoStepsOfAtMost127AndNever119) {
    const JumpCase cases[] = {
        {0, 0, {{0, 0}}},
        {119, 0, {{118, 0}, {1, 0}}},
        {-119, 119, {{-118, 118}, {-1, 1}}},
        {127, 127, {{127, 127}}},
        {-128, 5, {{-127, 2}, {-1, 2}, {0, 1}}},
        {300, -40, {{127, -13}, {127, -13}, {46, -13}, {0, -1}}},
        {1, 300, {{1, 127}, {0, 127}, {0, 46}}},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const int count = BuildJumpRecords(nullptr, c.dx, c.dy);
        // One record more than the count holds the marker 99,99, which the filling call must leave
        // alone.
        std::vector<tagStatchData> out(std::size_t(count) + 1, MakeStitch(99, 99));
        ASSERT_EQ(BuildJumpRecords(out.data(), c.dx, c.dy), count);
        EXPECT_EQ(Pairs(out).back(), std::make_pair(99, 99)) << "wrote past its count";
        // A step is a jump command plus a displacement, and one closing 0,0 record follows:
        // 300,-40 takes four steps, so 9 records.
        EXPECT_EQ(count, int(c.steps.size()) * 2 + 1);
        int sumX = 0, sumY = 0;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_TRUE(IsCommand(out[2 * i], kJump));
            EXPECT_EQ(Pairs(out)[2 * i + 1], c.steps[i]);
            sumX += out[2 * i + 1].dx;
            sumY += out[2 * i + 1].dy;
        }
        EXPECT_EQ(sumX, c.dx);
        EXPECT_EQ(sumY, c.dy);
        EXPECT_EQ(Pairs(out)[std::size_t(count) - 1], std::make_pair(0, 0));
    }
}

// Readers take a jump whose first displacement has a component of 119 as a long stitch.
TEST(BuildJumpRecords, NoFirstStepHasAComponentOf119) {
    for (int dx = -700; dx <= 700; dx += 7) {
        // 238 and 357 are two and three times 119, so an even split over two or three steps would
        // give 119.
        for (int dy : {-500, -119, -1, 0, 119, 238, 357}) {
            std::vector<tagStatchData> out(std::size_t(BuildJumpRecords(nullptr, dx, dy)));
            BuildJumpRecords(out.data(), dx, dy);
            ASSERT_NE(std::abs(out[1].dx), 119) << dx << "," << dy;
            ASSERT_NE(std::abs(out[1].dy), 119) << dx << "," << dy;
        }
    }
}

TEST(StitchRecord, IsTwoBytesLittleEndian) {
    const tagStatchData r = MakeStitch(-2, 5);
    // -2 is 0xFE in the low byte and 5 is the high byte.
    EXPECT_EQ(r.Value(), 0x05FE);
    EXPECT_EQ(tagStatchData::FromValue(0x05FE).dx, -2);
    EXPECT_TRUE(IsCommand(MakeCommand(kEnd), kEnd));
    EXPECT_FALSE(IsCommand(MakeStitch(127, -128)));
}

TEST(LayerInfo, DefaultsToColourCode13AndReadsUnsetAsBlack) {
    const CLayerInfo layer;
    EXPECT_EQ(layer.colorCode, 13);
    EXPECT_EQ(layer.GetColor(false), MakeColorRef(0, 0, 0));
    EXPECT_EQ(layer.GetColorName(), "Black");
    EXPECT_EQ(layer.GetThreadNumber(), 2);
    EXPECT_EQ(layer.GetBrandName(), "");
}

}  // namespace
}  // namespace tessel

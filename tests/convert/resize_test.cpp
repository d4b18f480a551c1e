/*
 * Checks resizing of a stitch block by separate percents for width and height against record pairs
 * worked out by hand. Resized covers the plain path: it builds a block, converts it, has the form
 * of the stream checked and returns the records as number pairs. Tests about placement, refusal or
 * generated elements set up the block themselves, because they look at its state after the call.
 */
#include "model/convert/emb_tessel_convert.h"
#include "tests/support/design_builder.h"
#include "tests/support/stream_check.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tessel {
namespace {

using namespace test;
using Records = std::vector<std::pair<int, int>>;
// A first value of -128 marks a command, with its code in the second; displacements stay within
// -127 to 127.
constexpr std::pair<int, int> kJump{-128, 2};
constexpr std::pair<int, int> kEndRecord{-128, 0x10};

// Answering true to IsCompData is what makes Resize leave the stream as it is while still
// reporting success.
class CGeneratedBlock : public CEmbData {
public:
    bool IsCompData() const override { return true; }
};

Records Resized(std::vector<tagStatchData> records, int across, int down) {
    auto design = MakeBlock(std::move(records));
    EXPECT_TRUE(CEmbTesselConvert().Resize(design.get(), across, down));
    EXPECT_EQ(StreamFormFault(design->records), "");
    return Pairs(design->records);
}

TEST(Resize, EachAxisIsScaledByItsOwnPercent) {
    EXPECT_EQ(Resized({S(100, 50), End()}, 110, 100), (Records{{110, 50}, kEndRecord}));
    // 120 at 110 % is 132, too long for one record, so a jump of 119 comes first and a stitch
    // carries the remaining 13.
    EXPECT_EQ(Resized({S(120, 0), End()}, 110, 100),
              (Records{kJump, {119, 0}, {13, 0}, kEndRecord}));
}

TEST(Resize, RoundingFollowsTheSourcePointsWithoutDrift) {
    std::vector<tagStatchData> records(10, S(3, 0));
    records.push_back(End());
    Records expected;
    // The running sums 2.7, 5.4, 8.1 and 10.8 round to 3, 5, 8 and 11, which gives steps of 3, 2,
    // 3 and 3. Rounding each stitch alone would end at 30 instead of 27.
    for (int dx : {3, 2, 3, 3, 3, 2, 3, 3, 2, 3}) expected.emplace_back(dx, 0);
    expected.push_back(kEndRecord);
    EXPECT_EQ(Resized(records, 90, 90), expected);
}

TEST(Resize, LockMarksDoNotSurvive) {
    const Records records = Resized({S(1, 0), Command(kLockInEnd), S(0, 0), S(10, 0),
                                     Command(kLockOutStart), S(0, 0), S(1, 0), End()},
                                    100, 110);
    // The marks go, but the zero stitches that followed them stay.
    EXPECT_EQ(records, (Records{{1, 0}, {0, 0}, {10, 0}, {0, 0}, {1, 0}, kEndRecord}));
}

TEST(Resize, GeneratedElementKeepsItsSize) {
    CGeneratedBlock generated;
    generated.AllocLayers(1);
    generated.records = {S(40, 20), End()};
    generated.Analyze();
    ASSERT_TRUE(CEmbTesselConvert().Resize(&generated, 110, 90));
    EXPECT_EQ(Pairs(generated.records), (Records{{40, 20}, kEndRecord}));
}

TEST(Resize, PlacementGoesIntoTheStream) {
    auto design = MakeBlock({S(10, 0), End()});
    design->SetPosition(20, 0);
    design->angle = 90;
    design->mirrorV = 1;
    design->scale = 150;
    design->designClass = CEmbData::kTesselDesign;
    ASSERT_TRUE(CEmbTesselConvert().Resize(design.get(), 110, 100));
    // (10, 0) at 110 % mirrored is (-11, 0); turned by -90 degrees it is (0, 11).
    EXPECT_EQ(MoveEnds(design->records), (std::vector<Point>{{20, 11}}));
    // The placement is reset once it is in the points, or it would apply twice. The scale of 150
    // does not enter the point, yet it too returns to 100.
    EXPECT_EQ(design->positionX, 0);
    EXPECT_EQ(design->angle, 0);
    EXPECT_EQ(design->mirrorV, 0);
    EXPECT_EQ(design->scale, 100);
    EXPECT_EQ(design->designClass, 0);
}

TEST(Resize, PercentsOutsideOneToAThousandAreRefusedAndLeaveTheDesignAlone) {
    struct Case {
        int across;
        int down;
        bool accepted;
    };
    const Case cases[] = {
        {1, 1, true},          {1000, 1000, true},  {1000, 1, true},  {0, 100, false},
        {100, 0, false},       {-5, 100, false},    {1001, 100, false}, {100, 1001, false},
        {5000000, 100, false}, {100, 2147483647, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.across << " x " << c.down);
        auto design = MakeBlock({S(100, 50), S(-30, 127), End()});
        const Records before = Pairs(design->records);
        EXPECT_EQ(CEmbTesselConvert().Resize(design.get(), c.across, c.down), c.accepted);
        // IsStretchPercent must draw the same limits as Resize, 1 and 1000 included.
        EXPECT_EQ(IsStretchPercent(c.across) && IsStretchPercent(c.down), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(StreamFormFault(design->records), "");
        } else {
            EXPECT_EQ(Pairs(design->records), before);
        }
    }
}

TEST(Resize, DesignThatFailedItsCheckFails) {
    // The stream has no end record, so Resize returns false although both percents are in range.
    auto design = MakeBlock({S(1, 1)});
    EXPECT_FALSE(CEmbTesselConvert().Resize(design.get(), 110, 110));
}

}  // namespace
}  // namespace tessel

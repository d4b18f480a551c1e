#include "model/convert/emb_convert.h"
#include "model/convert/emb_unlock_convert.h"
#include "tests/support/design_builder.h"
#include "tests/support/stream_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace tessel {
namespace {

using namespace test;
using Records = std::vector<std::pair<int, int>>;
constexpr std::pair<int, int> kColourChange{-128, 1};
constexpr std::pair<int, int> kEndRecord{-128, 0x10};

// A single-colour quilting pattern along x: a tie-in, the lock-in end at its origin, five
// stitches of 1 mm, the lock-out start 5 mm on and a tie-off.
std::unique_ptr<CEmbData> Pattern(int x, int standardIndex = 1) {
    auto block =
        MakeBlock({S(1, 0), S(-1, 0), Command(kLockInEnd), S(0, 0), S(10, 0), S(10, 0), S(10, 0),
                   S(10, 0), S(10, 0), Command(kLockOutStart), S(0, 0), S(1, 0), S(-1, 0), End()});
    block->layers[0].standardIndex = standardIndex;
    block->SetPosition(x, 0);
    return block;
}

struct tagJoined {
    Records records;
    int layers = 0;
};

tagJoined Join(const std::vector<CEmbNode*>& elements) {
    CEmbData out;
    EXPECT_TRUE(CEmbUnlockConvert().Convert(&out, elements));
    EXPECT_EQ(StreamFormFault(out.records), "");
    return {Pairs(out.records), out.GetLayerCount()};
}

// The first pattern up to its lock-out start.
const Records kFirstHead = {{1, 0}, {-1, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}};
// A pattern's lock-out start with a link of length 0, its tie-off and the end.
const Records kTail = {{0, 0}, {0, 0}, {1, 0}, {-1, 0}, kEndRecord};

Records Concat(std::initializer_list<Records> parts) {
    Records out;
    for (const Records& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(LockJoin, LockPointsAreTakenOnThePlacedPath) {
    auto block = Pattern(100);
    block->positionY = 200;
    block->angle = 90;
    const tagLockPoints points = CEmbUnlockConvert::FindLockPoints(*block);
    EXPECT_EQ(points.lockIn, (POINT{100, 200}));
    EXPECT_EQ(points.resume, (POINT{100, 180}));
    EXPECT_EQ(points.lockOut, (POINT{100, 150}));
    EXPECT_TRUE(points.hasResume);
}

TEST(LockJoin, PatternsThreeMillimetresApartAreSewnAsOneLine) {
    auto first = Pattern(0);
    auto second = Pattern(80);
    const tagJoined joined = Join({first.get(), second.get()});
    EXPECT_EQ(joined.layers, 1);
    const Records secondBody = {{10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}};
    EXPECT_EQ(joined.records, Concat({kFirstHead, {{30, 0}}, secondBody, kTail}));
}

TEST(LockJoin, PatternsOneMillimetreApartResumeTwoStitchesOn) {
    auto first = Pattern(0);
    auto second = Pattern(60);
    const tagJoined joined = Join({first.get(), second.get()});
    EXPECT_EQ(joined.layers, 1);
    // The link lands on the second pattern's resume point, 20 units past its lock-in end.
    EXPECT_EQ(joined.records, Concat({kFirstHead, {{30, 0}, {10, 0}, {10, 0}, {10, 0}}, kTail}));
}

TEST(LockJoin, LinksOfFourAndFiveMillimetresTakeTwoAndThreeStitches) {
    struct Case {
        int secondX;
        Records link;
    };
    const Case cases[] = {
        {90, {{20, 0}, {20, 0}}},
        {100, {{17, 0}, {16, 0}, {17, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondX);
        auto first = Pattern(0);
        auto second = Pattern(c.secondX);
        const Records records = Join({first.get(), second.get()}).records;
        const Records link(records.begin() + std::ptrdiff_t(kFirstHead.size()),
                           records.begin() + std::ptrdiff_t(kFirstHead.size() + c.link.size()));
        EXPECT_EQ(link, c.link);
    }
}

TEST(LockJoin, PatternsThatDoNotQualifyAreSewnWhole) {
    struct Case {
        const char* why;
        int secondX;
        int secondColour;
    };
    const Case cases[] = {
        {"6 mm apart", 110, 1},
        {"different colours 1 mm apart", 60, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto first = Pattern(0);
        auto second = Pattern(c.secondX, c.secondColour);
        const tagJoined joined = Join({first.get(), second.get()});
        EXPECT_EQ(joined.layers, 2);
        const std::pair<int, int> approach{c.secondX - 50 + 1, 0};
        EXPECT_EQ(joined.records, Concat({kFirstHead,
                                          {kTail.begin(), kTail.end() - 1},
                                          {kColourChange, {0, 0}, approach},
                                          Records(kFirstHead.begin() + 1, kFirstHead.end()),
                                          kTail}));
    }
}

TEST(LockJoin, PatternWithoutMarksBreaksTheChain) {
    auto first = Pattern(0);
    auto plain = MakeBlock({S(5, 0), S(5, 0), End()});
    plain->SetPosition(55, 0);
    auto last = Pattern(70);
    const tagJoined joined = Join({first.get(), plain.get(), last.get()});
    EXPECT_EQ(joined.layers, 3);
    // Both tie-ins and both tie-offs are sewn.
    EXPECT_EQ(std::count(joined.records.begin(), joined.records.end(), std::pair{-1, 0}), 4);
    EXPECT_EQ(std::count(joined.records.begin(), joined.records.end(), kColourChange), 2);
}

TEST(LockJoin, ChainOfThreeJoinsBothPairs) {
    auto first = Pattern(0);
    auto second = Pattern(80);
    auto third = Pattern(160);
    const tagJoined joined = Join({first.get(), second.get(), third.get()});
    EXPECT_EQ(joined.layers, 1);
    EXPECT_EQ(std::count(joined.records.begin(), joined.records.end(), std::pair{30, 0}), 2);
    EXPECT_EQ(std::count(joined.records.begin(), joined.records.end(), std::pair{-1, 0}), 2);
}

// Every needle point of the group's blocks must reach the machine, wherever the group stands
// among lock-marked patterns.
TEST(LockJoin, GroupsAmongThePatternsLoseNoStitch) {
    auto makeGroup = [] {
        auto group = std::make_unique<CEmbGroup>();
        auto a = MakeBlock({S(3, 4), S(-7, 2), End()});
        a->SetPosition(300, 300);
        auto b = MakeBlock({Jump(), S(50, 0), S(0, 0), S(6, 6), End()});
        b->SetPosition(-200, 100);
        b->angle = 90;
        group->AddChild(std::move(a));
        group->AddChild(std::move(b));
        return group;
    };
    auto group = makeGroup();
    // The group's points as the flattening conversion places them.
    CEmbData alone;
    ASSERT_TRUE(CEmbConvert().Convert(&alone, {group.get()}));
    const std::vector<Point> groupPoints = MoveEnds(alone.records);
    ASSERT_EQ(groupPoints.size(), 4u);

    auto first = Pattern(0);
    auto second = Pattern(80);
    const std::vector<std::vector<CEmbNode*>> layouts = {
        {first.get(), second.get(), group.get()},
        {group.get(), first.get(), second.get()},
        {first.get(), group.get(), second.get()},
    };
    for (const auto& layout : layouts) {
        CEmbData out;
        ASSERT_TRUE(CEmbUnlockConvert().Convert(&out, layout));
        EXPECT_EQ(StreamFormFault(out.records), "");
        EXPECT_EQ(out.GetLayerCount(), layout[1] == group.get() ? 4 : 3);
        const std::vector<Point> ends = MoveEnds(out.records);
        auto from = ends.begin();
        for (const Point& p : groupPoints) {
            from = std::find(from, ends.end(), p);
            ASSERT_NE(from, ends.end()) << p.first << ", " << p.second;
        }
    }
}

}  // namespace
}  // namespace tessel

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

TEST(LockJoin, PatternWithoutUsableMarksBreaksTheChain) {
    auto plain = MakeBlock({S(5, 0), S(5, 0), End()});
    // A block that failed its stream check is left out, so nothing may be joined to it.
    auto broken = Pattern(55);
    broken->records.pop_back();
    broken->Analyze();
    ASSERT_TRUE(broken->HasLockMarks());
    struct Case {
        const char* what;
        CEmbData* middle;
        int layers;
    };
    const Case cases[] = {{"without marks", plain.get(), 3}, {"failed its check", broken.get(), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto first = Pattern(0);
        c.middle->SetPosition(55, 0);
        auto last = Pattern(70);
        const tagJoined joined = Join({first.get(), c.middle, last.get()});
        EXPECT_EQ(joined.layers, c.layers);
        // Both tie-ins and both tie-offs are sewn.
        EXPECT_EQ(std::count(joined.records.begin(), joined.records.end(), std::pair{-1, 0}), 4);
    }
}

// More patterns than the layout document admits are still joined, one pair after another.
TEST(LockJoin, LongChainsHaveNoFixedLength) {
    std::vector<std::unique_ptr<CEmbData>> patterns;
    std::vector<CEmbNode*> elements;
    for (int i = 0; i < 120; ++i) {
        patterns.push_back(Pattern(80 * i));
        elements.push_back(patterns.back().get());
    }
    const tagJoined joined = Join(elements);
    EXPECT_EQ(joined.layers, 1);
    EXPECT_EQ(std::count(joined.records.begin(), joined.records.end(), std::pair{30, 0}), 119);
}

// The displacement after a lock-in end belongs to the path where it stands: an unjoined pattern
// lands where the flattening conversion puts it, and a joined one goes on from the link on its
// own path.
TEST(LockJoin, DisplacementAfterALockInEndStaysOnThePath) {
    auto shifted = [](int x) {
        auto block = Pattern(x);
        block->records[3] = S(4, 0);
        block->Analyze();
        return block;
    };
    auto alone = shifted(0);
    CEmbData flat, joined;
    ASSERT_TRUE(CEmbConvert().Convert(&flat, {alone.get()}));
    ASSERT_TRUE(CEmbUnlockConvert().Convert(&joined, {alone.get()}));
    auto withoutZeroMoves = [](std::vector<Point> points) {
        points.erase(std::unique(points.begin(), points.end()), points.end());
        return points;
    };
    // Only the landing of that displacement itself is gone: it is taken into the next stitch.
    std::vector<Point> expected = withoutZeroMoves(MoveEnds(flat.records));
    expected.erase(std::find(expected.begin(), expected.end(), Point{4, 0}));
    EXPECT_EQ(withoutZeroMoves(MoveEnds(joined.records)), expected);

    auto first = Pattern(0);
    auto second = shifted(80);
    const tagJoined pair = Join({first.get(), second.get()});
    const Records secondBody = {{14, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}};
    EXPECT_EQ(pair.records, Concat({kFirstHead, {{30, 0}}, secondBody, kTail}));
}

// A second pattern with fewer than two stitches after its lock-in end has no resume point: the
// link goes to its lock-in end however close it is.
TEST(LockJoin, CloseLinkWithoutResumePointGoesToTheLockIn) {
    auto first = Pattern(0);
    auto second = MakeBlock({S(1, 0), S(-1, 0), Command(kLockInEnd), S(0, 0), S(10, 0),
                             Command(kLockOutStart), S(0, 0), S(1, 0), S(-1, 0), End()});
    second->SetPosition(60, 0);
    const tagJoined joined = Join({first.get(), second.get()});
    EXPECT_EQ(joined.records, Concat({kFirstHead, {{10, 0}, {10, 0}}, kTail}));
}

// A joined pattern's later colour sections keep their own threads.
TEST(LockJoin, JoinedPatternsKeepTheirLaterSections) {
    auto twoColours = [](int x) {
        auto block = MakeBlock({S(1, 0), Command(kLockInEnd), S(0, 0), S(10, 0), ColorChange(),
                                S(0, 0), S(10, 0), Command(kLockOutStart), S(0, 0), S(1, 0), End()},
                               2);
        block->SetPosition(x, 0);
        return block;
    };
    auto first = twoColours(0);
    auto second = twoColours(30);
    CEmbData out;
    ASSERT_TRUE(CEmbUnlockConvert().Convert(&out, {first.get(), second.get()}));
    ASSERT_EQ(out.GetLayerCount(), 3);
    EXPECT_EQ(out.layers[0].standardIndex, 1);
    EXPECT_EQ(out.layers[1].standardIndex, 2);
    EXPECT_EQ(out.layers[2].standardIndex, 2);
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

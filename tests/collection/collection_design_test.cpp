#include "data/collection/collection_design.h"
#include "data/collection/motif_families.h"
#include "data/collection/running_stitches.h"
#include "document/layout_build/built_in_designs.h"
#include "tests/collection/stitch_walk.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace tessel {
namespace {

using test::CPart;

struct CSize {
    int width;
    int height;
};

// Base sizes of both hoops, and the extremes of any size the motif may be asked for: tiny,
// very wide, very tall, odd.
constexpr std::array<CSize, 9> kSizes = {{{95, 95},
                                          {110, 200},
                                          {200, 110},
                                          {165, 135},
                                          {60, 60},
                                          {60, 220},
                                          {220, 60},
                                          {220, 220},
                                          {137, 163}}};

// Runs check over the design of every family at every size of the table.
template <typename Check>
void ForEveryDesign(Check check) {
    for (int family = 0; family < int(kMotifFamilies.size()); ++family)
        for (const CSize size : kSizes) {
            SCOPED_TRACE(testing::Message() << kMotifFamilies[std::size_t(family)].name << " "
                                            << size.width << "x" << size.height);
            CEmbData design;
            ASSERT_TRUE(BuildCollectionDesign(family, size.width, size.height, &design));
            check(family, size, &design);
        }
}

TEST(CollectionDesign, KeepsTheRulesOfABuiltInDesignAtEverySize) {
    ForEveryDesign([](int family, CSize size, CEmbData* design) {
        test::ExpectCollectionDesign(*design, size.width, size.height, MotifTraits(family).edgeGap);
    });
}

// The layout centres a built-in design on its stitches: they must already be centred on the
// base size, or neighbouring hoopings would not meet.
TEST(CollectionDesign, IsAlreadyCentredOnItsBaseSize) {
    ForEveryDesign([](int, CSize, CEmbData* design) {
        ASSERT_TRUE(design->CenterOrigin());
        EXPECT_EQ(design->GetPositionPoint(), (POINT{0, 0}));
    });
}

// Where a family promises a least gap between its strands, its stitched line keeps it: no two
// of its stitches cross, and no two needle points further apart along the line than half a turn
// of that gap come closer than it (less the rounding to the needle grid).
TEST(CollectionDesign, KeepsItsStrandsApartWhereItPromisesTo) {
    ForEveryDesign([](int family, CSize, CEmbData* design) {
        const double gap = MotifTraits(family).strandGap;
        if (gap == 0) return;
        std::vector<POINT> line;
        std::vector<double> along;
        for (const test::CNeedlePoint& p : test::WalkStitches(*design).points) {
            if (p.part != CPart::kMotif && p.part != CPart::kAtMark) continue;
            along.push_back(line.empty() ? 0 : along.back() + p.stitch);
            line.push_back(p.at);
        }
        const double apart = gap * std::numbers::pi / 2;
        double closest = 1e9;
        int crossings = 0;
        for (std::size_t i = 0; i < line.size(); ++i)
            for (std::size_t j = i + 1; j < line.size(); ++j) {
                if (along[j] - along[i] < apart) continue;
                closest = std::min(closest, std::hypot(double(line[j].x - line[i].x),
                                                       double(line[j].y - line[i].y)));
                if (i + 1 < line.size() && j + 1 < line.size() &&
                    test::SegmentsCross(line[i], line[i + 1], line[j], line[j + 1]))
                    ++crossings;
            }
        EXPECT_EQ(crossings, 0);
        EXPECT_GE(closest, gap - 1);
    });
}

// The line of one hooping runs on into the next one's: it must leave heading the way the next
// one enters.
TEST(CollectionDesign, LeavesHeadingTheWayItEntered) {
    ForEveryDesign([](int, CSize, CEmbData* design) {
        const test::CStitchWalk walk = test::WalkStitches(*design);
        // From the lock-in mark, where the motif starts, to its last stitch.
        std::vector<POINT> motif;
        for (const test::CNeedlePoint& p : walk.points)
            if (p.part == CPart::kMotif || (p.part == CPart::kAtMark && motif.empty()))
                motif.push_back(p.at);
        ASSERT_GE(motif.size(), 4u);
        const POINT first{motif[1].x - motif[0].x, motif[1].y - motif[0].y};
        const std::size_t n = motif.size();
        const POINT last{motif[n - 1].x - motif[n - 2].x, motif[n - 1].y - motif[n - 2].y};
        EXPECT_GT(first.y, 0);
        EXPECT_LE(std::abs(first.x - last.x) + std::abs(first.y - last.y), 2);
    });
}

TEST(RunningStitches, SpacesTheNeedleEvenlyAlongTheLineFromEndToEnd) {
    struct CCase {
        const char* name;
        std::vector<MotifPoint> line;
        std::vector<POINT> expected;
    };
    const std::array<CCase, 3> cases = {{
        // 110 units make four stitches of 27.5, rounded half away from zero.
        {"straight", {{0, 0}, {40, 0}, {110, 0}}, {{0, 0}, {28, 0}, {55, 0}, {83, 0}, {110, 0}}},
        // The length is measured along the line, round its corners.
        {"corner", {{0, 0}, {30, 0}, {30, 30}}, {{0, 0}, {30, 0}, {30, 30}}},
        // A line shorter than a stitch is one stitch.
        {"short", {{0, 0}, {5, 5}}, {{0, 0}, {5, 5}}},
    }};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceRunningStitches(c.line, 25), c.expected);
    }
}

}  // namespace
}  // namespace tessel

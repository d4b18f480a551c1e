/*
 * Turns the records of a design into needle points with absolute positions, each labelled with the
 * part of the design it belongs to, and checks a collection design against them. WalkStitches adds
 * up the relative moves from the origin, and ExpectCollectionDesign judges the ends, lock marks,
 * stitch lengths and extents of the result. SegmentsCross stands apart from the two: it is an
 * exact integer test for callers that compare stitches with each other.
 */
#include "tests/collection/stitch_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tessel::test {

CStitchWalk WalkStitches(const CEmbData& design) {
    CStitchWalk walk;
    CPart part = CPart::kTieIn;
    // The label of the coming needle point only. A jump or a lock mark sets it for one point,
    // after which it falls back to part, the stretch being sewn.
    CPart next = part;
    int x = 0, y = 0;
    const std::size_t n = design.records.size();
    for (std::size_t i = 0; i < n; ++i) {
        const tagStatchData r = design.records[i];
        // A jump takes two records: this one marks it and the following one holds the move. The
        // move shifts the position without adding a needle point, and the extra step of i keeps it
        // from being counted again as a stitch.
        if (IsJump(r)) {
            if (!walk.points.empty()) ++walk.jumpsAfterFirstStitch;
            if (i + 1 < n) {
                x += design.records[i + 1].dx;
                y += design.records[i + 1].dy;
            }
            ++i;
            next = CPart::kLanding;
            continue;
        }
        if (IsCommand(r, kLockInEnd) || IsCommand(r, kLockOutStart)) {
            walk.lockMarks.push_back(CommandCode(r));
            part = IsCommand(r, kLockInEnd) ? CPart::kMotif : CPart::kTieOff;
            next = CPart::kAtMark;
            continue;
        }
        if (IsCommand(r)) continue;
        x += r.dx;
        y += r.dy;
        walk.points.push_back({{x, y}, std::hypot(r.dx, r.dy), next});
        next = part;
    }
    return walk;
}

void ExpectCollectionDesign(const CEmbData& design, int widthMm, int heightMm, double edgeGap) {
    EXPECT_TRUE(design.status == CEmbData::kStartsWithJump ||
                design.status == CEmbData::kStartsWithStitch)
        << design.status;
    EXPECT_EQ(design.GetLayerCount(), 1);
    EXPECT_TRUE(design.HasLockMarks());

    const CStitchWalk walk = WalkStitches(design);
    ASSERT_GE(walk.points.size(), 2u);
    // Positions are in tenths of a millimetre from the centre, so half of 110 mm is 110 * 5 = 550,
    // and the line runs from -550 to 550 at height 0.
    const int halfWidth = widthMm * 5, halfHeight = heightMm * 5;
    const POINT entry{-halfWidth, 0}, exit{halfWidth, 0};
    EXPECT_EQ(walk.points.front().at, entry);
    EXPECT_EQ(walk.points.back().at, exit);
    EXPECT_EQ(walk.lockMarks, (std::vector<std::uint8_t>{kLockInEnd, kLockOutStart}));
    EXPECT_EQ(walk.jumpsAfterFirstStitch, 0);

    // Stitches that the motif then covers; half a running stitch is as far as they may reach.
    constexpr double kTieReach = 12.5;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, tieIn = 0, tieOff = 0;
    std::vector<POINT> marks;
    for (const CNeedlePoint& p : walk.points) {
        SCOPED_TRACE(testing::Message() << "needle point " << p.at.x << ", " << p.at.y);
        minX = std::min(minX, p.at.x);
        maxX = std::max(maxX, p.at.x);
        minY = std::min(minY, p.at.y);
        maxY = std::max(maxY, p.at.y);
        EXPECT_LE(p.stitch, 40);
        switch (p.part) {
            case CPart::kLanding:
                break;
            case CPart::kTieIn:
                ++tieIn;
                EXPECT_LE(std::hypot(p.at.x - entry.x, p.at.y - entry.y), kTieReach);
                break;
            case CPart::kTieOff:
                ++tieOff;
                EXPECT_LE(std::hypot(p.at.x - exit.x, p.at.y - exit.y), kTieReach);
                break;
            case CPart::kAtMark:
                // The line of a joined neighbour goes on from here.
                EXPECT_EQ(p.stitch, 0);
                marks.push_back(p.at);
                break;
            case CPart::kMotif:
                EXPECT_GE(p.stitch, 20);
                EXPECT_LE(p.stitch, 30);
                break;
        }
    }
    // The motif must begin exactly at the entry and end exactly at the exit, so the ties lie
    // outside the joined line.
    EXPECT_EQ(marks, (std::vector<POINT>{entry, exit}));
    EXPECT_GE(tieIn, 2);
    EXPECT_GE(tieOff, 2);
    // Inside the base size, and filling it: edge to edge across, within edgeGap of the top and
    // bottom.
    EXPECT_EQ(minX, -halfWidth);
    EXPECT_EQ(maxX, halfWidth);
    EXPECT_LE(maxY, halfHeight);
    EXPECT_GE(minY, -halfHeight);
    // With a height of 200 mm and an edge gap of 30, the highest point must lie between 970 and
    // 1000.
    EXPECT_GE(maxY, halfHeight - edgeGap);
    EXPECT_LE(minY, -halfHeight + edgeGap);
}

namespace {

// Twice the signed area of o, a, b: which side of o-a the point b lies.
long long Turn(POINT o, POINT a, POINT b) {
    // The cast comes before the multiplication, so the products are formed in long long.
    return (long long)(a.x - o.x) * (b.y - o.y) - (long long)(a.y - o.y) * (b.x - o.x);
}

int Sign(long long v) { return (v > 0) - (v < 0); }

// Tests the bounding box alone, so it tells whether p is on the segment only once Turn has shown
// the three points to be in line.
bool Within(POINT a, POINT b, POINT p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

}  // namespace

bool SegmentsCross(POINT a, POINT b, POINT c, POINT d) {
    // Stitches that follow each other share a needle point, which does not count as a crossing.
    if (b == c || a == d || a == c || b == d) return false;
    const int d1 = Sign(Turn(c, d, a)), d2 = Sign(Turn(c, d, b));
    const int d3 = Sign(Turn(a, b, c)), d4 = Sign(Turn(a, b, d));
    // Each segment has its ends on opposite sides of the other: (0,0)-(10,0) and (5,-5)-(5,5) give
    // turns of 50 and -50, then -50 and 50.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    // A turn of 0 puts an end on the other's line; touching or overlapping there counts as
    // crossing too.
    return (d1 == 0 && Within(c, d, a)) || (d2 == 0 && Within(c, d, b)) ||
           (d3 == 0 && Within(a, b, c)) || (d4 == 0 && Within(a, b, d));
}

}  // namespace tessel::test

// The meander is a stipple: at every base size of both hoops its line, and the lines of its
// neighbours across and down, never cross, keep their strands apart and leave no gap wider than
// its spacing, and nowhere runs on straight along its middle row or its outermost rows and
// columns.
#include "data/collection/collection_design.h"
#include "data/collection/motif_families.h"
#include "data/collection/stipple_motif.h"
#include "document/layout_build/built_in_designs.h"
#include "tests/collection/stitch_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace tessel {
namespace {

constexpr int kMeander = 1;
// The base sizes of the two hoops, mm.
const std::vector<std::vector<int>> kHoopBaseSizes = {{110, 135, 165, 200}, {95, 115, 135, 165}};

struct CSegment {
    POINT a, b;
    double along;  // how far along the line its start lies, 0.1 mm
    double alongEnd;
};

double PointToSegment(POINT p, POINT a, POINT b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double t =
        length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double SegmentDistance(const CSegment& s, const CSegment& t) {
    if (test::SegmentsCross(s.a, s.b, t.a, t.b)) return 0;
    return std::min({PointToSegment(s.a, t.a, t.b), PointToSegment(s.b, t.a, t.b),
                     PointToSegment(t.a, s.a, s.b), PointToSegment(t.b, s.a, s.b)});
}

// The stitches of the motif, from the lock-in mark to the last one, shifted by offset.
std::vector<CSegment> MotifStitches(const CEmbData& design, POINT offset, double startAlong) {
    std::vector<CSegment> stitches;
    POINT previous{};
    bool started = false;
    double along = startAlong;
    for (const test::CNeedlePoint& p : test::WalkStitches(design).points) {
        if (p.part != test::CPart::kMotif && p.part != test::CPart::kAtMark) continue;
        const POINT at{p.at.x + offset.x, p.at.y + offset.y};
        if (started && at != previous) {
            stitches.push_back({previous, at, along, along + p.stitch});
            along += p.stitch;
        }
        previous = at;
        started = true;
    }
    return stitches;
}

// Segments by the square of the plane they start in, so that only near ones are compared.
class CSegmentGrid {
public:
    explicit CSegmentGrid(const std::vector<CSegment>& segments) : segments_(segments) {
        for (std::size_t n = 0; n < segments.size(); ++n)
            cells_[CellOf(segments[n].a)].push_back(n);
    }

    // Calls visit with every segment that may lie within kReach of p.
    template <typename Visit>
    void Near(POINT p, Visit visit) const {
        const auto [cx, cy] = CellOf(p);
        for (int x = cx - 1; x <= cx + 1; ++x)
            for (int y = cy - 1; y <= cy + 1; ++y)
                if (const auto found = cells_.find({x, y}); found != cells_.end())
                    for (const std::size_t n : found->second) visit(segments_[n]);
    }

    // The least spacing plus two of the longest stitches: a segment closer than the spacing to a
    // segment that starts at p starts in p's square or one next to it.
    static constexpr int kReach = 140;

private:
    static std::pair<int, int> CellOf(POINT p) {
        return {int(std::floor(p.x / double(kReach))), int(std::floor(p.y / double(kReach)))};
    }

    const std::vector<CSegment>& segments_;
    std::map<std::pair<int, int>, std::vector<std::size_t>> cells_;
};

TEST(Stipple, NeverCrossesKeepsItsStrandsApartAndLeavesNoGapAtEveryBaseSize) {
    const double gap = MotifTraits(kMeander).strandGap;
    // Two points of the line closer along it than half a turn round the gap may be nearer.
    const double apart = gap * std::numbers::pi / 2;
    for (const std::vector<int>& sizes : kHoopBaseSizes)
        for (const int width : sizes)
            for (const int height : sizes) {
                SCOPED_TRACE(testing::Message() << width << "x" << height);
                CEmbData design;
                ASSERT_TRUE(BuildCollectionDesign(kMeander, width, height, &design));
                // This hooping's line runs on into the one to its right; the row above is another
                // line, as far along as never to count as near.
                std::vector<CSegment> line = MotifStitches(design, {0, 0}, 0);
                ASSERT_GT(line.size(), 100u);
                const double length = line.back().alongEnd;
                for (const CSegment& s : MotifStitches(design, {width * 10, 0}, length))
                    line.push_back(s);
                for (const CSegment& s : MotifStitches(design, {0, height * 10}, 1e9))
                    line.push_back(s);

                const CSegmentGrid grid(line);
                double closest = 1e9;
                for (const CSegment& s : line)
                    grid.Near(s.a, [&](const CSegment& t) {
                        if (t.along <= s.along || t.along - s.alongEnd < apart) return;
                        closest = std::min(closest, SegmentDistance(s, t));
                    });
                EXPECT_GE(closest, gap);

                // Every point of the base size lies within a spacing of the line (the base sizes'
                // lattices are spaced at most a quarter wider than the least): no lattice cell is
                // left out, which would leave one and a half spacings empty.
                double widest = 0;
                for (int x = -width * 5; x <= width * 5; x += 20)
                    for (int y = -height * 5; y <= height * 5; y += 20) {
                        double nearest = 1e9;
                        grid.Near({x, y}, [&](const CSegment& t) {
                            nearest = std::min(nearest, PointToSegment({x, y}, t.a, t.b));
                        });
                        widest = std::max(widest, nearest);
                    }
                EXPECT_LE(widest, 1.25 * kStippleLeastSpacing);
            }
}

// A piece of the line that runs straight along a row of its lattice (y fixed) or a column (x
// fixed).
struct CStraight {
    bool alongRow;
    double at;  // the row's y or the column's x
    double length;
};

// The line's straight pieces along rows and columns: its points are traced a tenth of a
// millimetre apart, and those of such a piece share the one coordinate exactly.
std::vector<CStraight> StraightPieces(const std::vector<MotifPoint>& line) {
    std::vector<CStraight> pieces;
    std::size_t pieceEnd = 0;  // the point where the last piece ends
    for (std::size_t n = 1; n < line.size(); ++n) {
        const MotifPoint a = line[n - 1], b = line[n];
        const bool continues = !pieces.empty() && pieceEnd == n - 1;
        if (a.x == b.x && a.y == b.y) {
            if (continues) pieceEnd = n;
            continue;
        }
        const bool alongRow = a.y == b.y;
        if (!alongRow && a.x != b.x) continue;
        const double at = alongRow ? a.y : a.x;
        const double length = std::abs(alongRow ? b.x - a.x : b.y - a.y);
        if (continues && pieces.back().alongRow == alongRow && pieces.back().at == at)
            pieces.back().length += length;
        else
            pieces.push_back({alongRow, at, length});
        pieceEnd = n;
    }
    return pieces;
}

// The longest of the pieces along the row or column at `at`.
double LongestAlong(const std::vector<CStraight>& pieces, bool alongRow, double at) {
    double longest = 0;
    for (const CStraight& piece : pieces)
        if (piece.alongRow == alongRow && piece.at == at) longest = std::max(longest, piece.length);
    return longest;
}

// The middle row is where the line enters and leaves, and it lines up with the middle rows of the
// hoopings beside it: a stretch of it without a detour shows as one straight strand through the
// whole row of the quilt.
TEST(Stipple, LeavesItsMiddleRowAtEveryPairOfColumns) {
    for (const std::vector<int>& sizes : kHoopBaseSizes)
        for (const int width : sizes)
            for (const int height : sizes) {
                SCOPED_TRACE(testing::Message() << width << "x" << height);
                const std::vector<CStraight> pieces =
                    StraightPieces(TraceStippleMotif(width * 10, height * 10));
                // Between two detours the line runs along the row for less than a spacing; a
                // pair of columns without one makes it three.
                EXPECT_LT(LongestAlong(pieces, true, 0), kStippleLeastSpacing);
            }
}

// The outermost rows and columns lie a spacing from those of the hoopings beside them: a long
// straight piece along one reads as a seam between the two hoopings.
TEST(Stipple, LeavesItsOutermostRowsAndColumnsEveryFewSpacings) {
    struct CBorder {
        const char* name;
        bool alongRow;
        bool outermostIsLargest;
    };
    constexpr CBorder kBorders[] = {{"top row", true, true},
                                    {"bottom row", true, false},
                                    {"left column", false, false},
                                    {"right column", false, true}};
    for (const std::vector<int>& sizes : kHoopBaseSizes)
        for (const int width : sizes)
            for (const int height : sizes) {
                const std::vector<CStraight> pieces =
                    StraightPieces(TraceStippleMotif(width * 10, height * 10));
                for (const CBorder& border : kBorders) {
                    SCOPED_TRACE(testing::Message()
                                 << width << "x" << height << " " << border.name);
                    double outermost = border.outermostIsLargest ? -1e9 : 1e9;
                    for (const CStraight& piece : pieces)
                        if (piece.alongRow == border.alongRow)
                            outermost = border.outermostIsLargest ? std::max(outermost, piece.at)
                                                                  : std::min(outermost, piece.at);
                    // Two cells of the border in one tree run the line along it for three
                    // spacings, less its rounded ends; three cells make it five.
                    const double longest = LongestAlong(pieces, border.alongRow, outermost);
                    EXPECT_GT(longest, 0);
                    EXPECT_LT(longest, 3 * kStippleLeastSpacing);
                }
            }
}

}  // namespace
}  // namespace tessel

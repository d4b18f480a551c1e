#include "data/collection/stipple_motif.h"

#include "data/collection/motif_trace.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <random>
#include <utility>

namespace tessel {
namespace {

using std::numbers::pi;

// The corners are rounded with this radius, in lattice spacings: under a half, so that the two
// corners of a U-turn leave a straight piece between them and the strands stay a spacing apart.
constexpr double kCornerRadius = 0.45;

// A lattice point: column i from the left, row k from the middle row (negative below it).
struct CNode {
    int i;
    int k;
    auto operator<=>(const CNode&) const = default;
};

// The line runs along the middle row from the left edge to the right edge; the lattice above it is
// cut into cells of 2 x 2 points, and each cell of a random spanning forest of them hangs from the
// middle row by the bottom side of its tree's root. A tree's outline, walked from its root's
// bottom-left point round to its bottom-right one, visits every point of its cells once, and the
// line takes that detour up from the middle row. The half below the middle row is the half above
// turned half round, so its detours hang from the other pairs of columns.
class CUpperForest {
public:
    // columns x rows cells; a tree stands on every even column of the middle row, so that the line
    // leaves the middle row at every pair of columns, up or down, and never runs along it further
    // than a spacing: fewer roots leave a straight strand through the hooping, which runs on
    // through the hoopings beside it.
    CUpperForest(int columns, int rows, std::uint32_t seed) : columns_(columns), rows_(rows) {
        const int cells = columns * rows;
        const int root = cells;
        std::vector<int> parent(std::size_t(cells) + 1, -1);
        std::vector<bool> inTree(std::size_t(cells) + 1, false);
        inTree[std::size_t(root)] = true;
        for (int column = 0; column < columns; column += 2) {
            inTree[std::size_t(column)] = true;
            parent[std::size_t(column)] = root;
        }
        // Wilson's walks: each a random walk from a cell until it meets the forest, its loops
        // erased by the last way out of each cell it passed.
        std::mt19937 random(seed);
        std::vector<int> next(std::size_t(cells), -1);
        for (int start = 0; start < cells; ++start) {
            for (int at = start; !inTree[std::size_t(at)]; at = next[std::size_t(at)]) {
                const std::vector<int> ways = Neighbours(at);
                next[std::size_t(at)] = ways[random() % ways.size()];
            }
            for (int at = start; !inTree[std::size_t(at)]; at = next[std::size_t(at)]) {
                inTree[std::size_t(at)] = true;
                parent[std::size_t(at)] = next[std::size_t(at)];
            }
        }

        for (int cell = 0; cell < cells; ++cell) {
            const int column = cell % columns, row = cell / columns;
            const CNode bottomLeft{2 * column, 2 * row + 1};
            Link(bottomLeft, {bottomLeft.i + 1, bottomLeft.k});
            Link({bottomLeft.i + 1, bottomLeft.k}, {bottomLeft.i + 1, bottomLeft.k + 1});
            Link({bottomLeft.i + 1, bottomLeft.k + 1}, {bottomLeft.i, bottomLeft.k + 1});
            Link({bottomLeft.i, bottomLeft.k + 1}, bottomLeft);
        }
        for (int cell = 0; cell < cells; ++cell) {
            const int up = parent[std::size_t(cell)];
            const int column = cell % columns, row = cell / columns;
            const CNode bottomLeft{2 * column, 2 * row + 1};
            if (up == root) {
                Unlink(bottomLeft, {bottomLeft.i + 1, bottomLeft.k});
                continue;
            }
            // Two cells side by side open their facing sides and join across them.
            const int low = std::min(cell, up), high = std::max(cell, up);
            const CNode a{2 * (low % columns), 2 * (low / columns) + 1};
            const CNode b{2 * (high % columns), 2 * (high / columns) + 1};
            if (a.k == b.k) {
                Unlink({a.i + 1, a.k}, {a.i + 1, a.k + 1});
                Unlink(b, {b.i, b.k + 1});
                Link({a.i + 1, a.k}, b);
                Link({a.i + 1, a.k + 1}, {b.i, b.k + 1});
            } else {
                Unlink({a.i, a.k + 1}, {a.i + 1, a.k + 1});
                Unlink(b, {b.i + 1, b.k});
                Link({a.i, a.k + 1}, b);
                Link({a.i + 1, a.k + 1}, {b.i + 1, b.k});
            }
        }
    }

    // The detour of the tree rooted at column: from its bottom-left point to its bottom-right one.
    std::vector<CNode> Walk(int column) const {
        const CNode end{2 * column + 1, 1};
        std::vector<CNode> walk{{2 * column, 1}};
        CNode previous = walk.back();
        while (walk.back() != end) {
            const std::vector<CNode>& ways = links_.at(walk.back());
            const CNode to = ways[0] != previous || ways.size() == 1 ? ways[0] : ways[1];
            previous = walk.back();
            walk.push_back(to);
        }
        return walk;
    }

private:
    // The cells that a tree may join to cell. Cells along the top and the sides join their
    // neighbours along that edge in twos at most, so that the line turns in from the edge at
    // least every three spacings: a longer chain of them in one tree runs it straight beside the
    // next hooping's edge, where it reads as a seam. Every cell keeps a way in from the edge, so
    // that the forest still reaches them all.
    std::vector<int> Neighbours(int cell) const {
        const int column = cell % columns_, row = cell / columns_;
        const bool top = row + 1 == rows_, side = column == 0 || column + 1 == columns_;
        // Whether the cells `lower` and `lower + 1` along an edge are kept apart: along the top
        // they pair off from the first cell, along the sides from the second, as the line climbs
        // nearly straight from the middle of the hooping's edge into the left side's first cell.
        const auto parted = [](bool alongEdge, int lower, int firstOfPair) {
            return alongEdge && lower % 2 != firstOfPair;
        };
        std::vector<int> ways;
        if (column > 0 && !parted(top, column - 1, 0)) ways.push_back(cell - 1);
        if (column + 1 < columns_ && !parted(top, column, 0)) ways.push_back(cell + 1);
        if (row > 0 && !parted(side, row - 1, 1)) ways.push_back(cell - columns_);
        if (row + 1 < rows_ && !parted(side, row, 1)) ways.push_back(cell + columns_);
        return ways;
    }

    void Link(CNode a, CNode b) {
        links_[a].push_back(b);
        links_[b].push_back(a);
    }

    void Unlink(CNode a, CNode b) {
        std::erase(links_[a], b);
        std::erase(links_[b], a);
    }

    int columns_;
    int rows_;
    std::map<CNode, std::vector<CNode>> links_;
};

// The largest even count, at least 2, of parts of length / (2 count + extra) no shorter than the
// least spacing.
int EvenCount(double length, int extra) {
    const int most = int((length / kStippleLeastSpacing - extra) / 2);
    return std::max(2, most - most % 2);
}

// The polyline with every corner rounded by a circular arc tangent to both of its sides.
std::vector<MotifPoint> RoundCorners(const std::vector<MotifPoint>& corners, double radius) {
    CMotifTrace line(corners.front());
    for (std::size_t n = 1; n + 1 < corners.size(); ++n) {
        const MotifPoint p = corners[n], before = corners[n - 1], after = corners[n + 1];
        const double inLength = std::hypot(p.x - before.x, p.y - before.y);
        const double outLength = std::hypot(after.x - p.x, after.y - p.y);
        const MotifPoint in{(p.x - before.x) / inLength, (p.y - before.y) / inLength};
        const MotifPoint out{(after.x - p.x) / outLength, (after.y - p.y) / outLength};
        const double cross = in.x * out.y - in.y * out.x;
        const double turn = std::atan2(std::abs(cross), in.x * out.x + in.y * out.y);
        if (turn < 1e-9) {
            line.LineTo(p);
            continue;
        }
        const double reach =
            std::min(radius * std::tan(turn / 2), std::min(inLength, outLength) / 2);
        const double bend = reach / std::tan(turn / 2);
        const double side = cross > 0 ? 1 : -1;
        const MotifPoint from{p.x - in.x * reach, p.y - in.y * reach};
        const MotifPoint centre{from.x - side * in.y * bend, from.y + side * in.x * bend};
        line.LineTo(from);
        const double start = std::atan2(from.y - centre.y, from.x - centre.x);
        line.ArcTo(centre, bend, start, start + side * turn);
    }
    line.LineTo(corners.back());
    return line.Take();
}

}  // namespace

std::vector<MotifPoint> TraceStippleMotif(int width, int height) {
    // 2 rowsUp + 1 rows and 2 pairs columns, each a spacing apart and half a spacing inside the
    // edges; both counts even, so that the lattice cuts into 2 x 2 cells above the middle row and
    // the middle of the line falls between two pairs of columns.
    const int rowsUp = EvenCount(height, 1);
    const int pairs = EvenCount(width, 0);
    const int columns = 2 * pairs;
    const double across = double(width) / columns, down = double(height) / (2 * rowsUp + 1);
    const auto at = [&](CNode node) {
        return MotifPoint{(node.i - (columns - 1) / 2.0) * across, node.k * down};
    };
    const auto turned = [&](CNode node) { return CNode{columns - 1 - node.i, -node.k}; };

    const CUpperForest forest(pairs, rowsUp / 2,
                              std::uint32_t(width) * 7919u + std::uint32_t(height));
    // The first half, from the left edge to the middle: the middle row with the detours of its
    // pairs of columns, up into the forest from even pairs, down into the forest turned half round
    // from odd ones. The first pair's detour leaves the middle row's first point out, so that the
    // line climbs from the edge into it and, turned, climbs out of the last one to the other edge.
    std::vector<MotifPoint> corners{{-width / 2.0, 0}};
    for (int pair = 0; pair < pairs / 2; ++pair) {
        std::vector<CNode> detour;
        if (pair % 2 == 0) {
            detour = forest.Walk(pair);
        } else {
            const std::vector<CNode> above = forest.Walk(pairs - 1 - pair);
            for (auto node = above.rbegin(); node != above.rend(); ++node)
                detour.push_back(turned(*node));
        }
        if (pair > 0) corners.push_back(at({2 * pair, 0}));
        for (const CNode node : detour) corners.push_back(at(node));
        corners.push_back(at({2 * pair + 1, 0}));
    }
    corners.push_back({0, 0});

    std::vector<MotifPoint> line = RoundCorners(corners, kCornerRadius * std::min(across, down));
    for (std::size_t n = line.size() - 1; n-- > 0;) line.push_back({-line[n].x, -line[n].y});
    return line;
}

}  // namespace tessel

// Reading a converter's output back independently: the points where its moves land, whether
// every record is well formed, and the points a source stream should land on once placed.
#pragma once

#include "model/design_tree/emb_node.h"
#include "model/stitch_stream/stream_walk.h"
#include "model/geometry.h"
#include "model/stitch_stream/stitch_record.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace tessel::test {

using Point = std::pair<long, long>;

// The landing point of every move, relative to the stream's origin: a plain displacement on its
// own, or a jump or colour change with its displacement, the jumps after it and one plain
// displacement (a colour change or the end stops it first). Unknown commands move nothing.
inline std::vector<Point> MoveEnds(const std::vector<tagStatchData>& records) {
    std::vector<Point> ends;
    long x = 0, y = 0;
    std::size_t i = 0;
    const std::size_t n = records.size();
    auto add = [&](tagStatchData r) {
        x += r.dx;
        y += r.dy;
    };
    while (i < n) {
        const tagStatchData r = records[i++];
        if (!IsCommand(r)) {
            add(r);
            ends.emplace_back(x, y);
            continue;
        }
        if (IsCommand(r, kEnd)) break;
        if (!IsMoveCommand(r)) continue;
        if (i < n && !IsCommand(records[i])) add(records[i++]);
        while (i < n) {
            const tagStatchData next = records[i];
            if (!IsCommand(next)) {
                add(next);
                ++i;
                break;
            }
            if (IsCommand(next, kColorChange) || IsCommand(next, kEnd)) break;
            ++i;
            if (IsJump(next) && i < n && !IsCommand(records[i])) add(records[i++]);
        }
        ends.emplace_back(x, y);
    }
    return ends;
}

// Where the needle goes, move by move, as every screen and the machine read a stream: "S" a
// stitch (a long stitch included), "M" a move without stitching, "C" a colour change and its move,
// each with the point it ends on. Lock marks and unknown commands are passed over.
inline std::string NeedlePoints(const std::vector<tagStatchData>& records) {
    std::string out;
    long x = 0, y = 0;
    CStreamWalk walk(records);
    tagStreamMove move;
    while (walk.Next(&move)) {
        if (move.kind == tagStreamMove::kCommand) continue;
        x += move.dx;
        y += move.dy;
        const bool sewn = move.kind == tagStreamMove::kStitch || move.SewnAsLongStitch();
        const char* kind = move.kind == tagStreamMove::kColorChange ? "C" : sewn ? "S" : "M";
        out += std::string(kind) + std::to_string(x) + "," + std::to_string(y) + " ";
    }
    return out;
}

// Empty when the stream is well formed, otherwise what is wrong with it: every jump and colour
// change is followed by a displacement, a jump displacement has a component of 119 only as the
// first piece of a long stitch (a jump sequence that ends in a plain displacement), and there is
// one end command, the last record.
inline std::string StreamFormFault(const std::vector<tagStatchData>& records) {
    const std::size_t n = records.size();
    if (n == 0 || !IsCommand(records[n - 1], kEnd)) return "the last record is not the end";
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const tagStatchData r = records[i];
        if (IsCommand(r, kEnd)) return "end command at record " + std::to_string(i);
        if (!IsMoveCommand(r)) continue;
        if (IsCommand(records[i + 1])) return "no displacement after record " + std::to_string(i);
        if (!IsJump(r)) continue;
        const tagStatchData d = records[i + 1];
        if (std::abs(d.dx) != 119 && std::abs(d.dy) != 119) continue;
        const bool firstPiece = i < 2 || !IsJump(records[i - 2]);
        std::size_t j = i;
        while (j + 1 < n && IsJump(records[j])) j += 2;
        const bool endsAsStitch = j < n && !IsCommand(records[j]);
        if (!firstPiece || !endsAsStitch) return "jump of 119 at record " + std::to_string(i);
    }
    return {};
}

// The rounded images of a block's move ends under its placement, each computed from the source
// point alone. Where the exact image lies on a half, floating-point noise may round it either way,
// so both neighbours are accepted there.
struct tagExpectedPoint {
    Point point;
    Point alternative;
};

inline void AppendExpected(const CEmbNode& element, const std::vector<tagStatchData>& records,
                           int acrossPercent, int downPercent, std::vector<tagExpectedPoint>* out) {
    const double theta = -element.angle * kPi / 180;
    const double c = std::cos(theta), s = std::sin(theta);
    const double ox = RoundHalfAway(element.positionX), oy = RoundHalfAway(element.positionY);
    auto round = [](double v, long* alternative) {
        const double below = std::floor(v);
        if (std::abs(v - below - 0.5) < 1e-6) {
            *alternative = long(below) + 1;
            return long(below);
        }
        *alternative = RoundHalfAway(v);
        return *alternative;
    };
    for (const Point& p : MoveEnds(records)) {
        const double vx = (element.mirrorV ? -1.0 : 1.0) * double(p.first) * acrossPercent / 100;
        const double vy = (element.mirrorH ? -1.0 : 1.0) * double(p.second) * downPercent / 100;
        tagExpectedPoint e;
        e.point.first = round(ox + c * vx - s * vy, &e.alternative.first);
        e.point.second = round(oy + s * vx + c * vy, &e.alternative.second);
        out->push_back(e);
    }
}

// Empty when the decoded points follow the expected ones in order. Moves of length 0 may be added
// or left out (a colour change straight after another, an empty block, a lock mark's link).
// Where points lie on a half, a decoded point may stand for more than one of the expected ones,
// so every number of expected points that the decoded ones so far can stand for is followed.
inline std::string ComparePoints(const std::vector<Point>& decoded,
                                 const std::vector<tagExpectedPoint>& expected) {
    auto matches = [](const Point& p, const tagExpectedPoint& e) {
        return (p.first == e.point.first || p.first == e.alternative.first) &&
               (p.second == e.point.second || p.second == e.alternative.second);
    };
    // Ascending, without repeats, and so built in order rather than sorted.
    std::vector<std::size_t> reached{0}, next;
    auto add = [&next](std::size_t k) {
        if (next.empty() || next.back() < k) next.push_back(k);
    };
    Point previous{0, 0};
    // An expected point where the needle already is may have been left out.
    auto passLeftOut = [&] {
        next.clear();
        for (std::size_t k : reached) {
            add(k);
            // Past what an earlier chain reached, this one runs on as that one did.
            k = next.back();
            while (k < expected.size() && matches(previous, expected[k])) add(++k);
        }
        reached.swap(next);
    };
    for (std::size_t j = 0; j < decoded.size(); ++j) {
        const Point& p = decoded[j];
        passLeftOut();
        next.clear();
        for (const std::size_t k : reached) {
            // A move of length 0 that was added.
            if (p == previous) add(k);
            if (k < expected.size() && matches(p, expected[k])) add(k + 1);
        }
        if (next.empty()) {
            return "point " + std::to_string(j) + " (" + std::to_string(p.first) + ", " +
                   std::to_string(p.second) + ") is not the expected point " +
                   std::to_string(reached.back());
        }
        reached.swap(next);
        previous = p;
    }
    passLeftOut();
    if (reached.back() != expected.size()) {
        return "only " + std::to_string(reached.back()) + " points of " +
               std::to_string(expected.size()) + " were found";
    }
    return {};
}

}  // namespace tessel::test

// Reading a converter's output back independently: the points where its moves land, and whether
// every record is well formed.
#pragma once

#include "model/stitch_stream/stitch_record.h"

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

}  // namespace tessel::test

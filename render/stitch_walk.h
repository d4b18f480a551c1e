// The one reading of a stitch stream that every picture shares: stitches, colour changes, moves
// and the other commands, in stream order.
#pragma once

#include "model/stitch_stream/stitch_record.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessel {

// A move is a jump or colour change together with everything it absorbs: the displacement after
// it, further jumps with theirs, and then one plain displacement, which ends it. A colour change
// or the end command ends it unconsumed, and other commands inside it are skipped. A jump whose
// first displacement has a component of magnitude exactly 119 is a long stitch written as jumps,
// and its whole move is sewn (so drawn) as one stitch.
//
// The visitor is called with
//   Stitch(dx, dy)            a plain displacement, sewn from the current point;
//   Move(dx, dy, stitched)    the summed displacement of a move;
//   bool ColorChange()        before the move of a colour change; false ends the walk there;
//   Command(code)             any other command but the end, skipped alone.
// The walk stops at the end command or at the last record.
template <class Visitor>
void WalkStitches(const std::vector<tagStatchData>& records, std::size_t from, Visitor& visitor) {
    const std::size_t n = records.size();
    std::size_t i = from;
    while (i < n) {
        const tagStatchData r = records[i];
        if (!IsCommand(r)) {
            visitor.Stitch(r.dx, r.dy);
            ++i;
            continue;
        }
        const std::uint8_t code = CommandCode(r);
        if (code == kEnd) return;
        if (code != kColorChange && !IsJump(r)) {
            visitor.Command(code);
            ++i;
            continue;
        }
        if (code == kColorChange && !visitor.ColorChange()) return;

        int sumX = 0, sumY = 0;
        bool stitched = false;
        ++i;
        if (i < n && !IsCommand(records[i])) {
            sumX = records[i].dx;
            sumY = records[i].dy;
            stitched = code != kColorChange && IsLongStitchMark(records[i]);
            ++i;
        }
        while (i < n) {
            const tagStatchData next = records[i];
            if (IsJump(next)) {
                if (i + 1 < n && !IsCommand(records[i + 1])) {
                    sumX += records[i + 1].dx;
                    sumY += records[i + 1].dy;
                    i += 2;
                } else {
                    ++i;
                }
            } else if (!IsCommand(next)) {
                sumX += next.dx;
                sumY += next.dy;
                ++i;
                break;
            } else if (CommandCode(next) == kColorChange || CommandCode(next) == kEnd) {
                stitched = false;
                break;
            } else {
                ++i;
            }
        }
        visitor.Move(sumX, sumY, stitched);
    }
}

}  // namespace tessel

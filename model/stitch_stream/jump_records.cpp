/*
 * Cuts a move into pairs of jump command and displacement, closed by a zero stitch; both axes
 * share one step count, so they advance together until one is used up.
 */
#include "model/stitch_stream/jump_records.h"

#include <algorithm>
#include <cstdlib>

namespace tessel {
namespace {

constexpr int kMaxStep = 127;

int StepSize(int magnitude, int steps) {
    if (magnitude >= kMaxStep) return kMaxStep;
    int step = magnitude / steps;
    // A nonzero distance below the step count, such as 2 over 3 steps, must give 1, or the loop
    // that uses it up would never end.
    if (step == 0 && magnitude % steps != 0) step = 1;
    return step;
}

}  // namespace

int BuildJumpRecords(tagStatchData* out, int dx, int dy) {
    int count = 0;
    auto put = [&](tagStatchData r) {
        if (out) out[count] = r;
        ++count;
    };
    if (dx == 0 && dy == 0) {
        put(MakeCommand(kJump));
        put(MakeStitch(0, 0));
        put(MakeStitch(0, 0));
        return count;
    }
    const int sx = dx >= 0 ? 1 : -1;
    const int sy = dy >= 0 ? 1 : -1;
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    const int steps = std::max(1, (std::max(ax, ay) + kMaxStep - 1) / kMaxStep);
    const int px = StepSize(ax, steps);
    const int py = StepSize(ay, steps);

    // A first step never carries the long-stitch mark: a move of 119 becomes 118 and then 1.
    const int fx = px == kLongStitchMark ? px - 1 : px;
    const int fy = py == kLongStitchMark ? py - 1 : py;
    put(MakeCommand(kJump));
    put(MakeStitch(sx * fx, sy * fy));
    int rx = ax - fx;
    int ry = ay - fy;
    // Truncated steps can leave an extra jump: (300, 100) takes steps of 127 and 33, giving (127,
    // 33) twice, (46, 33), then (0, 1).
    while (rx != 0 || ry != 0) {
        const int tx = std::min(rx, px);
        const int ty = std::min(ry, py);
        put(MakeCommand(kJump));
        put(MakeStitch(sx * tx, sy * ty));
        rx -= tx;
        ry -= ty;
    }
    put(MakeStitch(0, 0));
    return count;
}

}  // namespace tessel

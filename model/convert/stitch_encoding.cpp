// How the conversions write a move: a stitch, a long stitch marked with 119, or jump steps.
#include "model/convert/emb_convert.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessel {
namespace {

constexpr int kMaxJumpSteps = 250;

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Only the first piece of a long stitch may carry 119; any other jump piece takes 118 and leaves
// the unit to the pieces after it.
int Unmarked(int magnitude) { return magnitude == kLongStitchMark ? magnitude - 1 : magnitude; }

// The signs of a move, 0 counting as positive, put back on the magnitudes of its pieces.
struct CSigns {
    CSigns(int dx, int dy) : x(dx < 0 ? -1 : 1), y(dy < 0 ? -1 : 1) {}
    int x;
    int y;
};

// The largest piece of the move when it is cut into steps pieces, in single precision.
int JumpStepSize(int longest, int steps) { return int(std::ceil(float(longest) / float(steps))); }

}  // namespace

void CEmbConvert::EmitLongStitch(int dx, int dy) {
    const CSigns sign(dx, dy);
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    const int longest = std::max(ax, ay);
    const int pieces = CeilDiv(longest - kLongStitchMark, kMaxStep) + 1;

    const int firstX = ax > ay ? kLongStitchMark : CeilDiv(ax, pieces);
    const int firstY = ax > ay ? CeilDiv(ay, pieces) : kLongStitchMark;
    AppendCommand(kJump);
    AppendRecord(std::int8_t(sign.x * firstX), std::int8_t(sign.y * firstY));

    int rx = ax - firstX;
    int ry = ay - firstY;
    const int stepX = CeilDiv(rx, pieces - 1);
    const int stepY = CeilDiv(ry, pieces - 1);
    while (rx > kMaxStep || ry > kMaxStep) {
        const int tx = Unmarked(std::min(rx, stepX));
        const int ty = Unmarked(std::min(ry, stepY));
        AppendCommand(kJump);
        AppendRecord(std::int8_t(sign.x * tx), std::int8_t(sign.y * ty));
        rx -= tx;
        ry -= ty;
    }
    AppendRecord(std::int8_t(sign.x * rx), std::int8_t(sign.y * ry));
}

int CEmbConvert::CountApproachSteps(int dx, int dy) {
    if (dx == 0 && dy == 0) return 1;
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    int steps = CeilDiv(std::max(ax, ay), kMaxStep);
    if (steps == 1 && (ax == kLongStitchMark || ay == kLongStitchMark)) steps = 2;
    auto stepSize = [steps](int magnitude) {
        if (magnitude >= kMaxStep) return kMaxStep;
        const int step = magnitude / steps;
        return step == 0 && magnitude % steps != 0 ? 1 : step;
    };
    // A step size of 119 cannot come out here (one step never has it, and several steps of less
    // than 127 are at most 63), so no step needs the 118 that keeps jumps from reading as marks.
    const int px = stepSize(ax);
    const int py = stepSize(ay);
    int rx = ax;
    int ry = ay;
    int count = 0;
    while (rx > 0 || ry > 0) {
        rx -= std::min(rx, px);
        ry -= std::min(ry, py);
        ++count;
    }
    return count;
}

void CEmbConvert::EmitJump(int dx, int dy, int steps, bool endWithStitch) {
    int pieces = std::clamp(steps, 1, kMaxJumpSteps) + (endWithStitch ? 1 : 0);
    const CSigns sign(dx, dy);
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    const int longest = std::max(ax, ay);
    // The cap on the step count only gives up the even split; a move too long for 250 steps of
    // 127 takes more steps rather than pieces that no record can hold.
    int step = JumpStepSize(longest, pieces);
    while (step > kMaxStep ||
           (step == kMaxStep && longest % pieces != 0 && pieces < kMaxJumpSteps)) {
        ++pieces;
        step = JumpStepSize(longest, pieces);
    }
    if (!endWithStitch && pieces == 1) {
        if (ax != kLongStitchMark && ay != kLongStitchMark) {
            AppendCommand(kJump);
            AppendRecord(std::int8_t(dx), std::int8_t(dy));
            return;
        }
        pieces = 2;
    }

    const int firstX = Unmarked(ax / pieces);
    const int firstY = Unmarked(ay / pieces);
    AppendCommand(kJump);
    AppendRecord(std::int8_t(sign.x * firstX), std::int8_t(sign.y * firstY));
    int rx = ax - firstX;
    int ry = ay - firstY;
    for (--pieces; pieces > 1; --pieces) {
        const int tx = Unmarked(rx / pieces);
        const int ty = Unmarked(ry / pieces);
        AppendCommand(kJump);
        AppendRecord(std::int8_t(sign.x * tx), std::int8_t(sign.y * ty));
        rx -= tx;
        ry -= ty;
    }
    if (endWithStitch) {
        AppendRecord(std::int8_t(sign.x * rx), std::int8_t(sign.y * ry));
        return;
    }
    // A last jump of 119 has nothing after it to take the unit: it becomes 118 and then 1.
    const int lastX = Unmarked(rx);
    const int lastY = Unmarked(ry);
    AppendCommand(kJump);
    AppendRecord(std::int8_t(sign.x * lastX), std::int8_t(sign.y * lastY));
    if (lastX != rx || lastY != ry) {
        AppendCommand(kJump);
        AppendRecord(std::int8_t(sign.x * (rx - lastX)), std::int8_t(sign.y * (ry - lastY)));
    }
}

}  // namespace tessel

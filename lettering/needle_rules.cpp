#include "lettering/needle_rules.h"

#include "model/stitch_stream/stitch_record.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tessel {
namespace {

constexpr int kMaxPairValue = 127;
// Satin stitches longer than this are split when splitting is on.
constexpr int kSplitLength = 30;

// The part of the minor component that goes with part of the major one, truncated.
int Proportional(int minor, std::int64_t majorPart, int major) {
    return int(std::int64_t(minor) * majorPart / major);
}

}  // namespace

CNeedleRules::tagStep CNeedleRules::SplitOffLongMoves(tagStep rest) {
    const bool xMajor = std::abs(rest.dx) >= std::abs(rest.dy);
    const int major = xMajor ? rest.dx : rest.dy;
    const int minor = xMajor ? rest.dy : rest.dx;
    if (std::abs(major) <= kMaxPairValue) return rest;
    const int sign = major < 0 ? -1 : 1;
    const int steps = std::abs(major) / kMaxPairValue;
    out.Reserve(steps);
    // Each step's minor part is the difference of the truncated running totals, so that the part
    // left over stays within one pair however many steps there are.
    int minorDone = 0;
    for (int j = 1; j <= steps && !out.Overflowed(); ++j) {
        const int minorTotal = Proportional(minor, std::int64_t(j) * kMaxPairValue * sign, major);
        const int minorStep = minorTotal - minorDone;
        minorDone = minorTotal;
        WriteMove(xMajor ? tagStep{sign * kMaxPairValue, minorStep}
                         : tagStep{minorStep, sign * kMaxPairValue});
    }
    const int majorLeft = major - sign * kMaxPairValue * steps;
    const int minorLeft =
        minor - Proportional(minor, std::int64_t(steps) * kMaxPairValue * sign, major);
    return xMajor ? tagStep{majorLeft, minorLeft} : tagStep{minorLeft, majorLeft};
}

CNeedleRules::tagStep CNeedleRules::SplitOff119(tagStep move) {
    if (!IsLongStitchMark(move.dx) && !IsLongStitchMark(move.dy)) return move;
    tagStep first;
    if (IsLongStitchMark(move.dx)) {
        const int part = move.dx < 0 ? -(kLongStitchMark - 1) : kLongStitchMark - 1;
        first = {part, Proportional(move.dy, part, move.dx)};
    } else {
        const int part = move.dy < 0 ? -(kLongStitchMark - 1) : kLongStitchMark - 1;
        first = {Proportional(move.dx, part, move.dy), part};
    }
    out.Escape(kJump, first.dx, first.dy);
    return {move.dx - first.dx, move.dy - first.dy};
}

void CNeedleRules::WriteMove(tagStep move) {
    const tagStep rest = SplitOff119(move);
    out.Escape(kJump, rest.dx, rest.dy);
}

void CNeedleRules::MoveTo(POINT target) {
    const tagStep rest =
        SplitOff119(SplitOffLongMoves({target.x - position.x, target.y - position.y}));
    out.Escape(kJump, rest.dx, rest.dy);
    position = target;
}

void CNeedleRules::SingleStitchTo(POINT target) {
    WriteStitch(SplitOffLongMoves({target.x - position.x, target.y - position.y}));
    position = target;
}

void CNeedleRules::RunTo(POINT target) {
    const tagStep run{target.x - position.x, target.y - position.y};
    // Running stitches are short by construction; one that is not (a far start point) is sewn
    // as equal pieces rather than wrapping around the byte.
    const int longest = std::max(std::abs(run.dx), std::abs(run.dy));
    const int pieces = (longest + kMaxPairValue - 1) / kMaxPairValue;
    tagStep done{0, 0};
    for (int j = 1; j < pieces && !out.Overflowed(); ++j) {
        const tagStep total{int(std::int64_t(run.dx) * j / pieces),
                            int(std::int64_t(run.dy) * j / pieces)};
        WriteStitch({total.dx - done.dx, total.dy - done.dy});
        done = total;
    }
    WriteStitch({run.dx - done.dx, run.dy - done.dy});
    position = target;
}

CNeedleRules::tagStep CNeedleRules::SplitSatin(tagStep stitch) {
    ++splitCount;
    const bool xMajor = std::abs(stitch.dx) >= std::abs(stitch.dy);
    const int major = xMajor ? stitch.dx : stitch.dy;
    const int minor = xMajor ? stitch.dy : stitch.dx;
    // k pieces with k mod 3 = 1, so that the long steps of three pieces leave a short one over.
    int k = int(3.0 * (std::abs(major) / double(kSplitLength)));
    if (k % 3 == 0) ++k;
    if (k % 3 == 2) --k;
    const double piece = double(major) / k;
    const double longStep = 3 * piece;
    const double minorPerMajor = double(minor) / major;
    auto write = [&](int majorPart, int minorPart) {
        WriteStitch(xMajor ? tagStep{majorPart, minorPart} : tagStep{minorPart, majorPart});
    };

    // The first piece changes from stitch to stitch so that the split points of neighbouring
    // satin stitches do not line up.
    int majorDone = 0, minorDone = 0;
    switch (splitCount % 6) {
        case 0:
        case 3:
            majorDone = int(2 * piece);
            minorDone = int(2 * piece * minorPerMajor);
            write(majorDone, minorDone);
            break;
        case 4:
        case 5:
            majorDone = int(piece);
            minorDone = int(piece * minorPerMajor);
            if (std::abs(majorDone) >= std::abs(minorDone)) {
                majorDone += majorDone < 0 ? -5 : 5;
            } else {
                minorDone += minorDone < 0 ? -5 : 5;
            }
            write(majorDone, minorDone);
            break;
        default:
            break;
    }

    const int startMajor = majorDone, startMinor = minorDone;
    int previousMajor = 0, previousMinor = 0;
    for (int j = 1; std::abs(major - majorDone) > std::abs(longStep) && !out.Overflowed(); ++j) {
        const int totalMajor = int(j * longStep);
        const int totalMinor = int(j * longStep * minorPerMajor);
        write(totalMajor - previousMajor, totalMinor - previousMinor);
        previousMajor = totalMajor;
        previousMinor = totalMinor;
        majorDone = startMajor + totalMajor;
        minorDone = startMinor + totalMinor;
    }
    const int majorLeft = major - majorDone, minorLeft = minor - minorDone;
    return xMajor ? tagStep{majorLeft, minorLeft} : tagStep{minorLeft, majorLeft};
}

void CNeedleRules::SatinTo(POINT target, bool splitLong) {
    tagStep stitch{target.x - position.x, target.y - position.y};
    const int ax = std::abs(stitch.dx), ay = std::abs(stitch.dy);
    const bool tooLong = ax > kMaxPairValue || ay > kMaxPairValue;
    if (tooLong || ((ax > kSplitLength || ay > kSplitLength) && splitLong)) {
        stitch = SplitSatin(stitch);
    }
    WriteStitch(stitch);
    position = target;
}

}  // namespace tessel

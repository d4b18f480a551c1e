#include "model/convert/emb_unlock_convert.h"

#include "model/convert/stitch_placement.h"
#include "model/stitch_stream/stream_walk.h"

#include <cmath>
#include <new>

namespace tessel {
namespace {

// Lock points closer than this link to the resume point instead of the lock-in end.
constexpr double kCloseDistance = 15;
// Lock points farther apart than this are not joined.
constexpr double kJoinDistance = 50;
constexpr double kTwoStitchLink = 32;
constexpr double kThreeStitchLink = 48;

// A block whose lock marks the joining can use: it must also have passed its stream check, as a
// block that has not is left out entirely and could not end or resume a joined line.
const CEmbData* LockMarkedBlock(const CEmbNode* element) {
    const CEmbData* block = element ? element->AsData() : nullptr;
    if (!block || block->status < CEmbData::kStartsWithJump || !block->HasLockMarks()) {
        return nullptr;
    }
    return block;
}

double Distance(POINT a, POINT b) { return std::hypot(double(b.x - a.x), double(b.y - a.y)); }

}  // namespace

bool CEmbUnlockConvert::Convert(CEmbData* out, const std::vector<CEmbNode*>& elements) {
    if (!out) return false;
    try {
        Begin(RecordCount(elements));
        const std::size_t count = elements.size();
        std::vector<tagLockPoints> lockPoints(count);
        std::vector<const CEmbData*> marked(count);
        for (std::size_t i = 0; i < count; ++i) {
            marked[i] = LockMarkedBlock(elements[i]);
            if (marked[i]) lockPoints[i] = FindLockPoints(*marked[i]);
        }
        // Set when the element before was joined to this one.
        bool skipToLockIn = false;
        bool dropTwo = false;
        for (std::size_t i = 0; i < count; ++i) {
            const bool skip = skipToLockIn;
            const bool drop = dropTwo;
            skipToLockIn = dropTwo = false;
            const CEmbNode* element = elements[i];
            if (!element) continue;
            if (const CEmbGroup* group = element->AsGroup()) {
                AppendGroup(*group);
                continue;
            }
            const CEmbData* block = element->AsData();
            if (!block) continue;
            const CEmbData* next = i + 1 < count ? marked[i + 1] : nullptr;
            if (!next || !marked[i]) {
                EmitLinked(*block, skip, false, drop, 0, 0);
                continue;
            }
            const tagLockPoints& from = lockPoints[i];
            const tagLockPoints& to = lockPoints[i + 1];
            const double distance = Distance(from.lockOut, to.lockIn);
            if (distance > kJoinDistance || !SameColors(*block, *next)) {
                EmitLinked(*block, skip, false, drop, 0, 0);
                continue;
            }
            const bool close = distance < kCloseDistance && to.hasResume;
            const POINT landing = close ? to.resume : to.lockIn;
            EmitLinked(*block, skip, true, drop, landing.x - from.lockOut.x,
                       landing.y - from.lockOut.y);
            skipToLockIn = true;
            dropTwo = close;
        }
        AppendCommand(kEnd);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return Finish(out, 0);
}

void CEmbUnlockConvert::EmitLinked(const CEmbData& block, bool skipToLockIn, bool stopAtLockOut,
                                   bool dropTwo, double linkX, double linkY) {
    if (block.status < CEmbData::kStartsWithJump || block.layers.empty()) return;
    if (!skipToLockIn || outputLayers.empty()) AppendSectionStart(block.layers[0]);
    const int scale = PlacementScale(block);
    CStitchPlacement placement(block, scale, scale);
    const POINT start = placement.Point();
    int approachSteps = CountApproachSteps(start.x - current.x, start.y - current.y);
    CLockTrack track;
    // Nothing is written until the needle, brought here by the link, stands where the block's own
    // path goes on; moves left out do not move the current point.
    auto emitting = [&] {
        return !skipToLockIn || (dropTwo ? track.Resumed() : track.LockInMet());
    };
    // Colour sections keep their own layers; sections left out add none.
    std::size_t nextLayer = 1;
    int carryX = 0, carryY = 0;
    CStreamWalk walk(block.records, CStreamWalk::kReadLockMarks);
    tagStreamMove move;
    for (;;) {
        if (carryX == 0 && carryY == 0 && track.Settled()) {
            const bool emit = emitting();
            walk.Stitches([&](tagStatchData stitch) {
                const POINT landing = placement.MoveByRecord(stitch);
                if (emit) EmitStitchTo(landing);
                approachSteps = 0;
            });
        }
        if (!walk.Next(&move)) break;
        switch (move.kind) {
            case tagStreamMove::kLockIn:
                track.LockIn();
                // Taken into the next move, so that the path between the marks stays in place.
                carryX += move.dx;
                carryY += move.dy;
                continue;
            case tagStreamMove::kLockOut:
                if (stopAtLockOut && track.LockInMet()) {
                    EmitLink(&placement, linkX, linkY, emitting());
                    return;
                }
                EmitLink(&placement, 0, 0, emitting());
                break;
            case tagStreamMove::kColorChange:
                if (emitting()) AppendColorChange(block, nextLayer);
                ++nextLayer;
                break;
            case tagStreamMove::kCommand:
                continue;
            default:
                break;
        }
        const POINT landing = placement.MoveBy(move.dx + carryX, move.dy + carryY);
        carryX = carryY = 0;
        if (emitting()) EmitMove(landing, move, approachSteps);
        approachSteps = 0;
        track.Moved(move.kind == tagStreamMove::kStitch);
    }
}

void CEmbUnlockConvert::EmitLink(CStitchPlacement* placement, double linkX, double linkY,
                                 bool emit) {
    const double length = std::hypot(linkX, linkY);
    const int stitches = length < kTwoStitchLink ? 1 : length < kThreeStitchLink ? 2 : 3;
    for (int i = 0; i < stitches; ++i) {
        const POINT landing = placement->Shift(linkX / stitches, linkY / stitches);
        if (!emit) continue;
        EmitStitch(landing.x - current.x, landing.y - current.y);
        current = landing;
    }
}

}  // namespace tessel

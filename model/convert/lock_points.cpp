// Finding a block's lock points by the same reading of its stream that emits it joined.
#include "model/convert/emb_unlock_convert.h"
#include "model/convert/stitch_placement.h"
#include "model/stitch_stream/stream_walk.h"

namespace tessel {

tagLockPoints CEmbUnlockConvert::FindLockPoints(const CEmbData& block) {
    tagLockPoints points;
    const int scale = PlacementScale(block);
    CStitchPlacement placement(block, scale, scale);
    CLockTrack track;
    bool lockOutMet = false;
    // The displacement written after a lock-in end belongs to the move that follows it.
    int carryX = 0, carryY = 0;
    CStreamWalk walk(block.records, CStreamWalk::kReadLockMarks);
    tagStreamMove move;
    // Once the lock-out start is met nothing found can change.
    while (!lockOutMet) {
        if (carryX == 0 && carryY == 0 && track.Settled()) {
            walk.Stitches([&](tagStatchData stitch) { placement.MoveByRecord(stitch); });
        }
        if (!walk.Next(&move)) break;
        if (move.kind == tagStreamMove::kCommand) continue;
        if (move.kind == tagStreamMove::kLockIn) {
            if (!track.LockInMet()) points.lockIn = placement.Point();
            track.LockIn();
            carryX += move.dx;
            carryY += move.dy;
            continue;
        }
        if (move.kind == tagStreamMove::kLockOut && track.LockInMet() && !lockOutMet) {
            points.lockOut = placement.Point();
            lockOutMet = true;
        }
        const POINT landing = placement.MoveBy(move.dx + carryX, move.dy + carryY);
        carryX = carryY = 0;
        if (track.Moved(move.kind == tagStreamMove::kStitch) && !lockOutMet) {
            points.resume = landing;
            points.hasResume = true;
        }
    }
    return points;
}

}  // namespace tessel

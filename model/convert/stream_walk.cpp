/*
 * Groups raw records into moves, so that a run of jumps and the displacement ending it become one
 * move with summed dx and dy. Next classifies the record at the shared cursor, and Absorb extends
 * the move from there.
 */
#include "model/convert/stream_walk.h"

namespace tessel {

bool CStreamWalk::IsLockMark(tagStatchData r) const {
    return readLockMarks && (IsCommand(r, kLockInEnd) || IsCommand(r, kLockOutStart));
}

bool CStreamWalk::TakeDisplacement(tagStreamMove* move) {
    if (next >= records.size() || IsCommand(records[next])) return false;
    move->dx += records[next].dx;
    move->dy += records[next].dy;
    ++next;
    return true;
}

void CStreamWalk::Absorb(tagStreamMove* move) {
    while (next < records.size()) {
        const tagStatchData r = records[next];
        // A displacement with no jump before it is the landing and completes the move.
        if (!IsCommand(r)) {
            TakeDisplacement(move);
            return;
        }
        if (IsJump(r)) {
            ++next;
            ++move->jumps;
            TakeDisplacement(move);
        } else if (IsCommand(r, kColorChange)) {
            // The colour change stays unread, so the following Next call returns it as its own
            // move.
            move->endWithStitch = false;
            return;
        } else if (IsCommand(r, kEnd)) {
            move->endWithStitch = false;
            move->marked = false;
            return;
        } else if (IsLockMark(r)) {
            return;
        } else {
            ++next;
        }
    }
}

bool CStreamWalk::Next(tagStreamMove* move) {
    while (next < records.size()) {
        const tagStatchData r = records[next++];
        *move = tagStreamMove{};
        if (!IsCommand(r)) {
            move->dx = r.dx;
            move->dy = r.dy;
            return true;
        }
        if (IsCommand(r, kEnd)) break;
        if (IsJump(r)) {
            move->kind = tagStreamMove::kJumpMove;
            move->jumps = 1;
            if (TakeDisplacement(move)) {
                // The first piece alone decides the mark: jumps (119, 0) and (91, 0), then (90,
                // 0), give one marked move of dx 300 with two jumps.
                move->marked = IsLongStitchMark(records[next - 1]);
            }
            Absorb(move);
            return true;
        }
        if (IsCommand(r, kColorChange)) {
            move->kind = tagStreamMove::kColorChange;
            TakeDisplacement(move);
            Absorb(move);
            return true;
        }
        if (IsLockMark(r)) {
            if (IsCommand(r, kLockInEnd)) {
                move->kind = tagStreamMove::kLockIn;
                // Without Absorb, the path after the mark stays a separate move.
                TakeDisplacement(move);
            } else {
                move->kind = tagStreamMove::kLockOut;
                Absorb(move);
            }
            return true;
        }
    }
    // Records after the end command are skipped, and later calls return false too.
    next = records.size();
    return false;
}

}  // namespace tessel

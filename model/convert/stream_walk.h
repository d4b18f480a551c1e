// Reading a stitch stream move by move, the way every conversion reads its source.
#pragma once

#include "model/stitch_stream/stitch_record.h"

#include <cstddef>
#include <vector>

namespace tessel {

struct tagStreamMove {
    enum Kind {
        kStitch,       // one plain displacement
        kJumpMove,     // jumps and the stitch that lands them
        kColorChange,  // a colour change and the move to the next section's first point
        kLockIn,       // lock-in end; dx, dy hold the displacement written after it
        kLockOut,      // lock-out start and the move written after it
    };

    Kind kind = kStitch;
    int dx = 0;
    int dy = 0;
    int jumps = 0;
    // The move's first jump displacement has a component of 119: it is one long stitch.
    bool marked = false;
    // False when the move ran into a colour change or the end instead of a landing stitch.
    bool endWithStitch = true;
};

// A move begun by a jump, a colour change or a lock-out start takes in the displacement after it,
// the jumps that follow and one plain displacement, which ends it; a colour change or the end
// command ends it without being taken, and unknown commands are passed over.
class CStreamWalk {
public:
    // With readLockMarks the lock marks are moves of their own and end a move in progress;
    // otherwise they are passed over like unknown commands.
    CStreamWalk(const std::vector<tagStatchData>& records, bool readLockMarks)
        : records(records), readLockMarks(readLockMarks) {}

    // False at the end command or when the records run out.
    bool Next(tagStreamMove* move);
    // Takes the next record only when it is a plain stitch, which Next would give as a kStitch
    // move: the common case, read without the general step.
    bool NextStitch(tagStatchData* r) {
        if (next >= records.size() || IsCommand(records[next])) return false;
        *r = records[next++];
        return true;
    }

private:
    bool IsLockMark(tagStatchData r) const;
    // Takes the displacement that must follow a jump or a colour change; a stream that breaks
    // that rule loses nothing but the missing displacement.
    bool TakeDisplacement(tagStreamMove* move);
    void Absorb(tagStreamMove* move);

    const std::vector<tagStatchData>& records;
    bool readLockMarks;
    std::size_t next = 0;
};

}  // namespace tessel

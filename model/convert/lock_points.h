// Where a lock-marked block ends its tie-in and begins its tie-off, in absolute coordinates.
#pragma once

#include "model/geometry.h"

namespace tessel {

struct tagLockPoints {
    // Where the first lock-in-end command stands.
    POINT lockIn;
    // Where the first lock-out-start command after it stands.
    POINT lockOut;
    // Two stitches past the lock-in end; a link that lands here leaves those two stitches out.
    POINT resume;
    // Both stitches were met before the lock-out start.
    bool hasResume = false;
};

// Follows a block's moves from its first lock-in end, so that finding the lock points and
// emitting a joined block agree on where the resume point is: the end of the move after the
// lock-in end and of the next plain stitch after that.
class CLockTrack {
public:
    void LockIn() {
        if (state == kBeforeLockIn) state = kFirstMove;
    }
    // Returns true for the move that reaches the resume point.
    bool Moved(bool plainStitch) {
        if (state == kFirstMove) {
            state = kSecondStitch;
        } else if (state == kSecondStitch && plainStitch) {
            state = kResumed;
            return true;
        }
        return false;
    }
    bool LockInMet() const { return state != kBeforeLockIn; }
    // Moved would change nothing: before the lock-in end or past the resume point.
    bool Settled() const { return state == kBeforeLockIn || state == kResumed; }
    bool Resumed() const { return state == kResumed; }

private:
    enum State { kBeforeLockIn, kFirstMove, kSecondStitch, kResumed };
    State state = kBeforeLockIn;
};

}  // namespace tessel

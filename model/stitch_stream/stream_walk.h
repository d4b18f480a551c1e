// Reading a stitch stream move by move: the one grammar that extents, the stream check, pictures
// and conversions all read a stream by.
#pragma once

#include "model/stitch_stream/stitch_record.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessel {

// One step of a stream. A move begun by a jump or a colour change takes in the displacement after
// it, the jumps that follow with theirs, and one plain displacement, which lands it; a colour
// change or the end command ends it without being taken, and other commands inside it are passed
// over. The needle goes to where the summed displacement leads, once: the points where the jumps
// land on the way are not part of the path.
struct tagStreamMove {
    enum Kind : std::uint8_t {
        kStitch,       // one plain displacement
        kJumpMove,     // jumps and the stitch that lands them
        kColorChange,  // a colour change and the move to the next section's first point
        kLockIn,       // lock-in end and the displacement written after it (lock marks read)
        kLockOut,      // lock-out start and the move written after it (lock marks read)
        kCommand,      // any other command but the end, taken alone; code holds it
    };
    // What ended a move.
    enum Ending : std::uint8_t {
        kLanded,         // a plain displacement, taken in
        kAtColorChange,  // a colour change, left for the next step
        kAtEnd,          // the end command, left for the walk to stop at
        kAtLockMark,     // a lock mark, left for the next step (lock marks read)
        kRanOut,         // the records ran out
    };
    static constexpr std::size_t kWellFormed = SIZE_MAX;

    // A colour change or the end came before the landing stitch.
    bool CutShort() const { return ending == kAtColorChange || ending == kAtEnd; }
    // The move is sewn as one stitch: a long stitch that the end did not cut short. One cut short
    // by a colour change is still sewn to where it stops.
    bool SewnAsLongStitch() const { return marked && ending != kAtEnd; }

    Kind kind = kStitch;
    Ending ending = kLanded;
    std::uint8_t code = 0;
    int dx = 0;
    int dy = 0;
    // The jump commands the move took in.
    int jumps = 0;
    // The move began with a jump whose displacement carries the long-stitch mark: it is one long
    // stitch written as jumps.
    bool marked = false;
    // The record the step begins at.
    std::size_t at = 0;
    // Where the displacement that must follow a jump or a colour change is missing (the record
    // count when the records ran out), or kWellFormed. A checked stream never has one; an
    // unchecked one loses nothing but the missing displacement.
    std::size_t brokenAt = kWellFormed;
};

class CStreamWalk {
public:
    enum LockMarks : bool {
        // Lock marks are passed over like unknown commands, so the displacement after one is an
        // ordinary stitch: how every reader but the lock joining takes them.
        kPassOverLockMarks,
        // Lock marks are steps of their own and end a move that runs into them.
        kReadLockMarks,
    };

    explicit CStreamWalk(const std::vector<tagStatchData>& records,
                         LockMarks lockMarks = kPassOverLockMarks, std::size_t from = 0)
        : r(records.data()),
          n(records.size()),
          next(std::min(from, records.size())),
          readLockMarks(lockMarks == kReadLockMarks) {}

    // Hands stitch(record) every plain stitch from the walk's place up to the next command, each
    // of which Next would give as a kStitch step: the common case, read in a tight loop.
    template <class Stitch>
    void Stitches(Stitch&& stitch) {
        const tagStatchData* p = r + next;
        const tagStatchData* const last = r + n;
        for (; p < last && !IsCommand(*p); ++p) stitch(*p);
        next = std::size_t(p - r);
    }

    // False at the end command, where the walk then stays, or when the records have run out.
    bool Next(tagStreamMove* move);

    // The walk stopped at an end command, which Position gives.
    bool AtEnd() const { return next < n && IsCommand(r[next], kEnd); }
    std::size_t Position() const { return next; }

private:
    bool IsLockMark(tagStatchData record) const {
        return readLockMarks && IsCommand(record) &&
               (CommandCode(record) == kLockInEnd || CommandCode(record) == kLockOutStart);
    }
    // Takes the plain displacement at the walk's place; a required one that is not there is
    // noted as the move's break.
    bool TakeDisplacement(tagStreamMove* move, bool required);
    void Absorb(tagStreamMove* move);

    const tagStatchData* r;
    std::size_t n;
    std::size_t next;
    bool readLockMarks;
};

inline bool CStreamWalk::TakeDisplacement(tagStreamMove* move, bool required) {
    if (next < n && !IsCommand(r[next])) {
        move->dx += r[next].dx;
        move->dy += r[next].dy;
        ++next;
        return true;
    }
    if (required && move->brokenAt == tagStreamMove::kWellFormed) move->brokenAt = next;
    return false;
}

inline void CStreamWalk::Absorb(tagStreamMove* move) {
    while (next < n) {
        const tagStatchData record = r[next];
        if (!IsCommand(record)) {
            TakeDisplacement(move, false);
            move->ending = tagStreamMove::kLanded;
            return;
        }
        const std::uint8_t code = CommandCode(record);
        if (code == kJump || code == kJumpAlternate) {
            ++next;
            ++move->jumps;
            TakeDisplacement(move, true);
        } else if (code == kColorChange) {
            move->ending = tagStreamMove::kAtColorChange;
            return;
        } else if (code == kEnd) {
            move->ending = tagStreamMove::kAtEnd;
            return;
        } else if (IsLockMark(record)) {
            move->ending = tagStreamMove::kAtLockMark;
            return;
        } else {
            ++next;
        }
    }
    move->ending = tagStreamMove::kRanOut;
}

inline bool CStreamWalk::Next(tagStreamMove* move) {
    if (next >= n) return false;
    const tagStatchData record = r[next];
    *move = tagStreamMove{};
    move->at = next;
    if (!IsCommand(record)) {
        move->dx = record.dx;
        move->dy = record.dy;
        ++next;
        return true;
    }
    const std::uint8_t code = CommandCode(record);
    if (code == kEnd) return false;
    ++next;
    if (code == kJump || code == kJumpAlternate) {
        move->kind = tagStreamMove::kJumpMove;
        move->jumps = 1;
        if (TakeDisplacement(move, true)) move->marked = IsLongStitchMark(r[next - 1]);
        Absorb(move);
    } else if (code == kColorChange) {
        move->kind = tagStreamMove::kColorChange;
        TakeDisplacement(move, true);
        Absorb(move);
    } else if (IsLockMark(record)) {
        if (code == kLockInEnd) {
            move->kind = tagStreamMove::kLockIn;
            TakeDisplacement(move, false);
        } else {
            move->kind = tagStreamMove::kLockOut;
            Absorb(move);
        }
    } else {
        move->kind = tagStreamMove::kCommand;
        move->code = code;
    }
    return true;
}

}  // namespace tessel

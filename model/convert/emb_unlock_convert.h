// Joining consecutive lock-marked patterns into one line, leaving out the tie-off and tie-in
// between them.
#pragma once

#include "model/convert/emb_convert.h"
#include "model/convert/lock_points.h"

namespace tessel {

class CStitchPlacement;

// Two neighbours in the list are joined when both carry lock marks, their colours match and the
// first one's lock-out start lies within 5 mm of the second one's lock-in end: the first stops at
// its lock-out start, a straight link of up to three stitches follows, and the second resumes at
// its lock-in end, or two stitches later when the ends lie within 1.5 mm. The output has the same
// form as that of the flattening conversion.
class CEmbUnlockConvert : public CEmbConvert {
public:
    // Groups are expanded as the flattening conversion does; they are never joined to a
    // neighbour. The output's design class is 0.
    bool Convert(CEmbData* out, const std::vector<CEmbNode*>& elements) override;

    static tagLockPoints FindLockPoints(const CEmbData& block);

    // Appends one block. skipToLockIn: the block continues the previous block's colour section
    // and its stitches before the lock-in end (with dropTwo, before the resume point) are left
    // out. stopAtLockOut: the block ends at its lock-out start with the link (linkX, linkY);
    // every other lock-out start gets a link of length 0.
    void EmitLinked(const CEmbData& block, bool skipToLockIn, bool stopAtLockOut, bool dropTwo,
                    double linkX, double linkY);

    // Whether two blocks are sewn in the same threads, layer by layer.
    static bool SameColors(const CEmbData& first, const CEmbData& second);

private:
    // The link from the running point: one stitch below 3.2 mm, two below 4.8 mm, else three.
    void EmitLink(CStitchPlacement* placement, double linkX, double linkY, bool emit);
};

}  // namespace tessel

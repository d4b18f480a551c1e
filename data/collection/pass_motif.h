// The line shared by the built-in motifs that fill their base size with horizontal passes: a
// boustrophedon whose passes each carry a family's own wander (a wave, a row of arcs, ...).
#pragma once

#include "data/collection/loop_motif.h"

#include <vector>

namespace tessel {

struct CPassMotif {
    // The distance the passes are set apart, in 0.1 mm; the base size's height is shared out
    // into an odd number of passes as near this as a whole number allows.
    double pitch;
    // How far pass number `pass` (0 at the top) stands off its own height at distance u from the
    // left edge of a base size `width` wide, its passes `spacing` apart. It must stay under
    // spacing / 2 either way, and under spacing / 2 from the neighbouring passes' wander.
    double (*wander)(int pass, double u, double spacing, double width);
};

// The line climbs from the middle of the left edge along that edge, turns into the top pass and
// runs the passes down to the bottom one with half-round turns inside the side edges, then turns up
// the right edge to its middle. Side by side, one hooping's climb up the right edge and the next
// one's up the left edge join into one straight line; the turns stand half a spacing off it. The
// passes fade to straight towards the turns, so that the turns are true half circles.
std::vector<MotifPoint> TracePassMotif(const CPassMotif& motif, int width, int height);

}  // namespace tessel

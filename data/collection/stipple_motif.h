// The meander of the built-in designs: a stipple, one wandering line that fills its base size
// evenly and never comes near itself.
#pragma once

#include "data/collection/loop_motif.h"

#include <vector>

namespace tessel {

// The line's strands stand on a lattice at least this far apart (0.1 mm): the spacing is the
// base size shared out into whole strands.
constexpr double kStippleLeastSpacing = 55;

// The stipple through a width x height rectangle centred on the origin (0.1 mm), as
// TraceLoopMotif describes its line. It runs through every point of a lattice of about
// kStippleLeastSpacing, along the outline of a random spanning forest of lattice cells, with its
// corners rounded; the lattice keeps half a spacing inside the edges, so that the strands of
// neighbouring hoopings across and down stand a spacing apart too, and the line turns in from its
// outermost rows and columns at least every three spacings, so that no straight strand runs along
// the join with a neighbour. The line is the same when turned half round about the origin, so that
// it leaves heading the way it entered. The forest is drawn from a generator seeded by the size, so
// that each size always gives the same line.
std::vector<MotifPoint> TraceStippleMotif(int width, int height);

}  // namespace tessel

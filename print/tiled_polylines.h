// Painting many wide polylines into a picture on several threads, the picture cut into square
// tiles that the threads take one after another, with exactly the pixels that painting each
// polyline in one call gives.
//
// The painter strokes a wide polyline into one outline and fills it by the non-zero rule, where
// every edge adds its winding on its own. A long polyline's outline is, edge for edge, the
// outlines of shorter polylines with flat ends that share one segment with their neighbours, with
// each shared segment's band taken away once and the two rounded ends added, all built the way the
// painter builds them; so one fill of those parts sets the same pixels. A tile may leave out the
// parts that lie wholly outside it: a closed part above, below or right of the tile crosses none
// of its pixel centres' rows short of them, and one on its left crosses each row as often upward
// as downward, so that its windings cancel before the tile begins. The pieces are stroked on all
// threads at once, which is where the painter spends most of its time on a polyline of a whole
// design.
#pragma once

#include "print/polyline_recorder.h"

#include <vector>

class QImage;

namespace tessel {

void PaintPolylinesInTiles(QImage& picture, const std::vector<tagRecordedPolyline>& polylines);

}  // namespace tessel

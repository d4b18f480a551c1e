// Painting many wide polylines into a picture on several threads, each thread painting its own
// band of rows, with exactly the pixels that painting each polyline in one call gives.
//
// The painter strokes a wide polyline into one outline and fills it by the non-zero rule, where
// every edge adds its winding on its own. A long polyline's outline is, edge for edge, the
// outlines of shorter polylines with flat ends that share one segment with their neighbours, with
// each shared segment's band taken away once and the two rounded ends added, all built the way the
// painter builds them; so one fill of those parts sets the same pixels, and a band may leave out
// the parts that lie outside its rows. The pieces are stroked on all threads at once, which is
// where the painter spends most of its time on a polyline of a whole design.
#pragma once

#include "print/polyline_recorder.h"

#include <vector>

class QImage;

namespace tessel {

void PaintPolylinesInBands(QImage& picture, const std::vector<tagRecordedPolyline>& polylines);

}  // namespace tessel

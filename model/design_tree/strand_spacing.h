// How far apart the strands of a quilting line lie on average.
#pragma once

namespace tessel {

class CEmbData;

// The mean distance between the strands of a line that fills its design: the area it fills over
// its sewn length, in 0.1 mm; 0 for a design that sews nothing.
double StrandSpacing(const CEmbData& design);

}  // namespace tessel

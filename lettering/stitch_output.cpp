#include "lettering/stitch_output.h"

#include <new>

namespace tessel {

bool CStitchOutput::Allocate() {
    // Left unzeroed: nothing past the length is ever read, and zeroing would touch every page of
    // the buffer for a stream that mostly needs one or two.
    buffer.reset(new (std::nothrow) std::uint8_t[kCapacity]);
    length = 0;
    overflow = buffer == nullptr;
    return !overflow;
}

void CStitchOutput::Reserve(long long pairs) {
    // The end escape is one more pair.
    if (pairs > 0 && std::size_t(pairs) >= (kCapacity - length) / 2) overflow = true;
}

void CStitchOutput::Escape(std::uint8_t code, int dx, int dy) {
    Pair(std::uint8_t(kCommandMark), code);
    Stitch(dx, dy);
}

}  // namespace tessel

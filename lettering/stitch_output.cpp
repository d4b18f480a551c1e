#include "lettering/stitch_output.h"

#include <new>

namespace tessel {

bool CStitchOutput::Allocate() {
    // Left unzeroed: nothing past the length is ever read, and zeroing would touch every page of
    // the buffer for a stream that mostly needs one or two.
    buffer.reset(new (std::nothrow) std::uint8_t[kCapacity]);
    length = 0;
    overflow = false;
    return buffer != nullptr;
}

void CStitchOutput::Pair(std::uint8_t first, std::uint8_t second) {
    if (!buffer || kCapacity - length < 2) {
        overflow = true;
        return;
    }
    buffer[length] = first;
    buffer[length + 1] = second;
    length += 2;
}

void CStitchOutput::Escape(std::uint8_t code, int dx, int dy) {
    Pair(std::uint8_t(kCommandMark), code);
    Stitch(dx, dy);
}

}  // namespace tessel

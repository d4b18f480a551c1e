// Arbitrary record arrays and layer counts through the stream check, extents and re-centring.
#include "model/design_tree/emb_data.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessel;
    if (size < 4) return 0;
    // First byte: layer count; second and third: angle and scale; the rest: records.
    CEmbData block;
    block.AllocLayers(data[0]);
    block.angle = data[1] * 360 / 256;
    block.scale = 1 + data[2];
    block.mirrorH = data[3] & 1;
    block.mirrorV = data[3] & 2;
    const std::size_t count = (size - 4) / 2;
    if (count > 0 && block.AllocRecords(int(count))) {
        std::memcpy(block.records.data(), data + 4, count * 2);
    }
    block.Analyze();
    block.GetExtents(block.angle, block.mirrorH, block.mirrorV, block.scale);
    block.HasLockMarks();
    if (block.CenterOrigin()) {
        // The re-centred stream must pass its own check again.
        if (!block.IsAnalyzed()) __builtin_trap();
    }
    return 0;
}

/*
 * Reads and writes the colours of a design's layers. The chart block is sparse: a count, then
 * entries that name their layer, so reading can apply each entry by itself. The colour tables have
 * no count and hold a value for every layer.
 */
#include "files/colour_blocks.h"

#include <algorithm>

namespace tessel {

void NormalizeChartThread(tagColorData* color) {
    constexpr std::uint8_t kSbBrandRow = 10;
    if (color->brand == kSbBrandRow && color->threadNumber == 0) color->threadNumber = 9999;
}

std::int32_t ChartColorCount(const CEmbData& design) {
    return std::int32_t(std::count_if(design.layers.begin(), design.layers.end(),
                                      [](const CLayerInfo& l) { return l.chartColorFlag != 0; }));
}

bool ReadChartBlock(CByteReader& in, CEmbData* design) {
    std::int32_t count;
    if (!in.Int32(&count) || count < 0) return false;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t layer;
        tagColorData color;
        if (!in.Int32(&layer) || !in.Color(&color)) return false;
        // Tested only after the whole entry is read, so the next entry starts at the right byte.
        if (layer < 0 || layer >= design->GetLayerCount()) continue;
        NormalizeChartThread(&color);
        CLayerInfo& info = design->layers[std::size_t(layer)];
        info.chartColorFlag = 1;
        info.chartColor = color;
    }
    return true;
}

void WriteColorTables(CByteWriter& out, const CEmbData& design) {
    // Two full runs, not pairs: all standard indexes come before the first colour code.
    for (const CLayerInfo& layer : design.layers) out.Int32(layer.standardIndex);
    for (const CLayerInfo& layer : design.layers) out.Int32(layer.colorCode);
}

void WriteChartBlock(CByteWriter& out, const CEmbData& design) {
    // Counts by the same flag the loop tests, so the count matches the entries. With layers 0 and
    // 2 flagged, it writes 2, then the entries for 0 and 2.
    out.Int32(ChartColorCount(design));
    for (std::size_t i = 0; i < design.layers.size(); ++i) {
        if (!design.layers[i].chartColorFlag) continue;
        out.Int32(std::int32_t(i));
        out.Color(design.layers[i].chartColor);
    }
}

}  // namespace tessel

// The colour tables and the chart colour block, as files and edit-record blobs store them.
#pragma once

#include "colour/color_data.h"
#include "files/byte_io.h"
#include "model/design_tree/emb_data.h"

#include <cstdint>

namespace tessel {

// Bytes of one chart colour entry: the layer index and its colour record.
constexpr std::int32_t kChartEntrySize = 44;

// The brand whose thread number 0 is stored as 9999 once read.
void NormalizeChartThread(tagColorData* color);

// The layers whose chart colour flag is set.
std::int32_t ChartColorCount(const CEmbData& design);

// False when the count is negative or an entry is short; entries read before that stay applied.
// Entries for layers the design does not have are skipped.
bool ReadChartBlock(CByteReader& in, CEmbData* design);

void WriteColorTables(CByteWriter& out, const CEmbData& design);
// The count, then one entry per flagged layer in layer order.
void WriteChartBlock(CByteWriter& out, const CEmbData& design);

}  // namespace tessel

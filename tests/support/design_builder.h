// Builds small stitch blocks and groups for tests from a list of records.
#pragma once

#include "model/design_tree/emb_data.h"
#include "model/design_tree/emb_group.h"
#include "model/stitch_stream/stitch_record.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace tessel::test {

inline tagStatchData S(int dx, int dy) { return MakeStitch(dx, dy); }
inline tagStatchData Jump() { return MakeCommand(kJump); }
inline tagStatchData ColorChange() { return MakeCommand(kColorChange); }
inline tagStatchData End() { return MakeCommand(kEnd); }
inline tagStatchData Command(int code) { return MakeCommand(StitchCommand(code)); }

// A block with the given records and layer count, analysed; layer i gets standard colour i + 1.
inline std::unique_ptr<CEmbData> MakeBlock(std::vector<tagStatchData> records, int layerCount = 1) {
    auto block = std::make_unique<CEmbData>();
    block->AllocLayers(layerCount);
    for (int i = 0; i < layerCount; ++i) block->layers[std::size_t(i)].standardIndex = i + 1;
    block->records = std::move(records);
    block->Analyze();
    return block;
}

// A block whose stitches run from its origin along (dx, dy) in the given number of steps.
inline std::unique_ptr<CEmbData> MakeLine(int dx, int dy, int steps = 1) {
    std::vector<tagStatchData> records;
    for (int i = 0; i < steps; ++i) records.push_back(S(dx / steps, dy / steps));
    records.push_back(End());
    return MakeBlock(std::move(records));
}

inline std::vector<std::pair<int, int>> Pairs(const std::vector<tagStatchData>& records) {
    std::vector<std::pair<int, int>> out;
    for (auto r : records) out.emplace_back(r.dx, r.dy);
    return out;
}

}  // namespace tessel::test

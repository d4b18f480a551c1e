// Flattening design elements into one stitch block with a single stream in absolute coordinates.
#pragma once

#include "model/design_tree/emb_data.h"
#include "model/design_tree/emb_group.h"
#include "model/design_tree/emb_node.h"
#include "model/geometry.h"
#include "model/stitch_stream/layer_info.h"
#include "model/stitch_stream/stitch_record.h"

#include <cstdint>
#include <vector>

namespace tessel {

struct tagStreamMove;

// Blocks are placed with their own transforms and joined in sewing order: each block's first move
// also carries the approach from where the previous block ended, and a colour change followed by
// (0, 0) separates consecutive blocks. A stitch longer than one record is a jump sequence whose
// first displacement has a component of 119, ending with a plain displacement.
class CEmbConvert {
public:
    CEmbConvert() = default;
    CEmbConvert(const CEmbConvert&) = delete;
    CEmbConvert& operator=(const CEmbConvert&) = delete;
    virtual ~CEmbConvert() = default;

    // Flattens the elements in list order into out, which may be one of them. Group transforms
    // are not applied: children carry absolute positions and their own transforms. False when no
    // block has passed its stream check (out is then left empty) or memory ran out (out is left
    // untouched).
    virtual bool Convert(CEmbData* out, const std::vector<CEmbNode*>& elements);

    void AppendGroup(const CEmbGroup& group);
    // A block that has not passed its stream check contributes nothing.
    void AppendBlock(const CEmbData& block);

    // A stitch by (dx, dy) from the current point, which the caller moves on itself.
    void EmitStitch(int dx, int dy) {
        if (dx >= -kMaxStep && dx <= kMaxStep && dy >= -kMaxStep && dy <= kMaxStep) {
            AppendRecord(std::int8_t(dx), std::int8_t(dy));
        } else {
            EmitLongStitch(dx, dy);
        }
    }
    // A move without stitching, cut into at least steps jump steps; with endWithStitch the last
    // piece is a plain displacement that makes the landing stitch.
    void EmitJump(int dx, int dy, int steps, bool endWithStitch);
    // The number of jump steps of at most 127 units that the move needs.
    static int CountApproachSteps(int dx, int dy);
    void AppendRecord(std::int8_t dx, std::int8_t dy) {
        outputRecords.push_back(tagStatchData{dx, dy});
    }

    const std::vector<tagStatchData>& OutputRecords() const { return outputRecords; }

protected:
    // The longest displacement one record holds.
    static constexpr int kMaxStep = 127;

    static std::size_t RecordCount(const std::vector<CEmbNode*>& elements);
    // Starts the output with room for about records records, so that it is allocated once.
    void Begin(std::size_t records = 0);
    // Replaces out's content and placement with the finished output and checks it.
    bool Finish(CEmbData* out, std::int32_t designClass);

    void AppendCommand(StitchCommand code);
    // Opens the output's first section with the layer, or starts a new one after a colour change.
    void AppendSectionStart(const CLayerInfo& layer);
    void AppendColorChange(const CEmbData& block, std::size_t layerIndex);
    // AppendBlock with the stream scaled by the two percents instead of the block's own scale.
    void AppendStretched(const CEmbData& block, int acrossPercent, int downPercent);
    // Writes one source move that lands on target, as a stitch or as jumps.
    void EmitMove(POINT target, const tagStreamMove& move, int approachSteps);
    // A plain stitch of the source that lands on target.
    void EmitStitchTo(POINT target) {
        EmitStitch(target.x - current.x, target.y - current.y);
        current = target;
    }
    // A stitch longer than one record: a jump sequence marked with 119.
    void EmitLongStitch(int dx, int dy);

    // Where the needle stands after the last record written.
    POINT current;
    std::vector<CLayerInfo> outputLayers;
    std::vector<tagStatchData> outputRecords;
};

}  // namespace tessel

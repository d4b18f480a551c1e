/*
 * Flattens blocks and nested groups into one stream by placing each source move in absolute units
 * and writing it again from the current point. Begin resets the shared state, the Append methods
 * fill it in list order, and Finish moves it into the output and checks it. Source blocks are only
 * read before Finish, so the output may be one of them. The current point carries over between
 * blocks, which makes a block's first move span the gap before it.
 */
#include "model/convert/emb_convert.h"

#include "model/convert/stitch_placement.h"
#include "model/stitch_stream/stream_walk.h"

#include <new>
#include <utility>

namespace tessel {

bool CEmbConvert::Convert(CEmbData* out, const std::vector<CEmbNode*>& elements) {
    if (!out) return false;
    try {
        Begin(RecordCount(elements));
        for (const CEmbNode* element : elements) {
            if (!element) continue;
            if (const CEmbData* block = element->AsData()) {
                AppendBlock(*block);
            } else if (const CEmbGroup* group = element->AsGroup()) {
                AppendGroup(*group);
            }
        }
        AppendCommand(kEnd);
    } catch (const std::bad_alloc&) {
        // Finish has not run yet, so out still holds its old content.
        return false;
    }
    // The class is read before Finish clears out, which may be this very element. A list that is
    // empty or ends in a group or null gives 0.
    const CEmbNode* last = elements.empty() ? nullptr : elements.back();
    const CEmbData* lastBlock = last ? last->AsData() : nullptr;
    return Finish(out, lastBlock ? lastBlock->designClass : 0);
}

void CEmbConvert::AppendGroup(const CEmbGroup& group) {
    for (const auto& child : group.Children()) {
        if (const CEmbData* block = child->AsData()) {
            AppendBlock(*block);
        } else if (const CEmbGroup* inner = child->AsGroup()) {
            AppendGroup(*inner);
        }
    }
}

void CEmbConvert::AppendBlock(const CEmbData& block) {
    const int scale = PlacementScale(block);
    AppendStretched(block, scale, scale);
}

void CEmbConvert::AppendStretched(const CEmbData& block, int acrossPercent, int downPercent) {
    if (block.status < CEmbData::kStartsWithJump || block.layers.empty()) return;
    AppendSectionStart(block.layers[0]);
    CStitchPlacement placement(block, acrossPercent, downPercent);
    const POINT start = placement.Point();
    // Only the first move written takes these steps. With the needle at (0, 0) and the block
    // starting at (300, 0) they are 3, so an ordinary first move with one jump asks for 4.
    int approachSteps = CountApproachSteps(start.x - current.x, start.y - current.y);
    // Layer 0 was already added with the section start.
    std::size_t nextLayer = 1;
    CStreamWalk walk(block.records);
    tagStreamMove move;
    for (;;) {
        walk.Stitches([&](tagStatchData stitch) {
            EmitStitchTo(placement.MoveByRecord(stitch));
            approachSteps = 0;
        });
        if (!walk.Next(&move)) break;
        if (move.kind == tagStreamMove::kCommand) continue;
        if (move.kind == tagStreamMove::kColorChange) AppendColorChange(block, nextLayer++);
        EmitMove(placement.MoveBy(move.dx, move.dy), move, approachSteps);
        approachSteps = 0;
    }
}

void CEmbConvert::EmitMove(POINT target, const tagStreamMove& move, int approachSteps) {
    const int dx = target.x - current.x;
    const int dy = target.y - current.y;
    const int steps = approachSteps + move.jumps;
    // A colour change with neither jumps nor approach has 0 steps and lands with a stitch.
    if (move.kind == tagStreamMove::kStitch || steps == 0 || move.SewnAsLongStitch()) {
        EmitStitch(dx, dy);
    } else {
        EmitJump(dx, dy, steps, !move.CutShort());
    }
    current = target;
}

std::size_t CEmbConvert::RecordCount(const std::vector<CEmbNode*>& elements) {
    std::size_t records = 0;
    for (const CEmbNode* element : elements) records += element ? element->GetRecordCount() : 0;
    return records;
}

void CEmbConvert::Begin(std::size_t records) {
    current = {};
    outputLayers.clear();
    outputRecords.clear();
    // Joining blocks adds a few records each, and a stretch may cut a few stitches in two.
    outputRecords.reserve(records + records / 16 + 64);
}

void CEmbConvert::AppendCommand(StitchCommand code) { outputRecords.push_back(MakeCommand(code)); }

void CEmbConvert::AppendSectionStart(const CLayerInfo& layer) {
    // The first section opens the stream, so no colour change goes before it.
    if (!outputLayers.empty()) {
        AppendCommand(kColorChange);
        AppendRecord(0, 0);
    }
    outputLayers.push_back(layer);
}

void CEmbConvert::AppendColorChange(const CEmbData& block, std::size_t layerIndex) {
    // A stream edited after its check may hold more colour changes than layers; the missing layer
    // then fails the output's own check instead of being read past the end.
    if (layerIndex < block.layers.size()) outputLayers.push_back(block.layers[layerIndex]);
    AppendCommand(kColorChange);
    AppendRecord(0, 0);
}

bool CEmbConvert::Finish(CEmbData* out, std::int32_t designClass) {
    // The records already include position, angle, mirroring and scale; keeping the old values
    // would apply them twice.
    out->positionX = out->positionY = 0;
    out->angle = 0;
    out->mirrorH = out->mirrorV = 0;
    out->scale = 100;
    out->extents = {};
    out->Clear();
    out->designClass = designClass;
    if (outputLayers.empty()) return false;
    out->layers = std::move(outputLayers);
    out->records = std::move(outputRecords);
    // A moved-from vector has no guaranteed content, so both are emptied for the next use.
    outputLayers.clear();
    outputRecords.clear();
    return out->Analyze();
}

}  // namespace tessel

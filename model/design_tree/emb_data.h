// A stitch block: one stitch stream split into colour sections.
#pragma once

#include "colour/color_data.h"
#include "model/design_tree/emb_node.h"
#include "model/stitch_stream/layer_info.h"
#include "model/stitch_stream/stitch_record.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tessel {

class CEmbCompData;

class CEmbData : public CEmbNode {
public:
    // Why a stream failed its check; stored (as the block's status) by Analyze.
    enum status_code : std::int32_t {
        kNoArrays = 0,
        kLayerCountMismatch = -2,
        kEndNotLast = -3,
        kMissingEnd = -4,
        kCommandAfterMove = -5,
    };
    // Status after a successful check.
    static constexpr std::int32_t kStartsWithJump = 1;
    static constexpr std::int32_t kStartsWithStitch = 2;

    // Class bytes recorded in design files.
    static constexpr std::int32_t kCutworkDesign = 1;
    static constexpr std::int32_t kTesselDesign = 3;

    CEmbData() : CEmbNode(kStitchBlock) {}
    ~CEmbData() override = default;

    CEmbData* AsData() override { return this; }
    const CEmbData* AsData() const override { return this; }

    int GetRecordCount() const override { return int(records.size()); }
    int GetLayerCount() const override { return int(layers.size()); }
    bool HasLockMarks() const override;

    RECT GetBoundRect(int angle, bool mirrorH, bool mirrorV, int scale) const override;
    RECT GetExtents(int angle, bool mirrorH, bool mirrorV, int scale) const override;
    void UpdateBounds() override;
    std::unique_ptr<CEmbNode> Clone() const override;

    // Generated elements answer these; a plain block has no colour of its own.
    virtual bool IsCompData() const { return false; }
    virtual CEmbCompData* AsCompData() { return nullptr; }
    virtual const CEmbCompData* AsCompData() const { return nullptr; }
    virtual bool GetThreadIndex(int* out) const;
    virtual bool GetCustomColor(tagColorData* out) const;

    void Clear();
    bool AllocLayers(int n);
    bool AllocRecords(int n);
    // Checks the stream and indexes its layers; on failure the status holds the status_code.
    bool Analyze();
    // Makes the centre of the stitches' bounding box the element's origin, keeping them in place.
    bool CenterOrigin();
    bool Copy(const CEmbData& src);
    void FillUnsetThreads(int index);
    bool IsAllLightColors() const;

    bool IsAnalyzed() const { return status >= kStartsWithJump; }
    // A generated element is regenerated at its size rather than scaled.
    int PlacedPercent(int percent) const { return IsCompData() ? 100 : percent; }

    std::vector<CLayerInfo> layers;
    std::vector<tagStatchData> records;
    std::int32_t status = 0;
    // The record (from 0) at which the last check of the stream failed; -1 after one that passed.
    std::int32_t checkFailedAt = -1;
    std::int32_t designClass = 0;

private:
    // GetExtents without the cache.
    RECT MeasureExtents(int angle, bool mirrorH, bool mirrorV, int scale) const;
};

}  // namespace tessel

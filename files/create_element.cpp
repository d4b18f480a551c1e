// Elements rebuilt from the edit records of the last read.
#include "files/edit_record_builder.h"
#include "files/emb_file.h"
#include "files/stitch_blob.h"
#include "lettering/compound_record.h"
#include "lettering/emb_comp_data.h"

namespace tessel {
namespace {

constexpr std::int32_t kSplitDesignHoop = 5;
// No edit of this system makes positions beyond this, and the design model's arithmetic on
// positions stays within int32 inside it.
constexpr std::int32_t kMaxRecordPosition = 10000000;

// Both ends of each range are allowed. The scale has its own limits, and x and y must each lie
// within the position limit on either side of zero.
bool IsPlausible(const CEmbEditData& r) {
    return r.scale >= kSmallestElementScale && r.scale <= kLargestElementScale &&
           r.x >= -kMaxRecordPosition && r.x <= kMaxRecordPosition &&
           r.y >= -kMaxRecordPosition && r.y <= kMaxRecordPosition;
}

// Rebuilds an element from the compound record in the blob. The placement goes into the build
// itself, unlike stitch blocks, which are placed after decoding. A blob that cannot be built gives
// null, and the half-filled element is freed.
std::unique_ptr<CEmbNode> GeneratedElementFrom(const CEmbEditData& record) {
    tagCompPlacement placement;
    placement.x = record.x;
    placement.y = record.y;
    placement.scale = record.scale;
    placement.angle = record.angle;
    placement.mirrorH = record.mirrorH != 0;
    placement.mirrorV = record.mirrorV != 0;
    auto element = std::make_unique<CEmbCompData>();
    if (!BuildFromCompoundRecord(record.blob.data(), record.blob.size(), placement,
                                 element.get())) {
        return nullptr;
    }
    return element;
}

}  // namespace

// Chooses the decoder by file type and record kind. The caller owns the result; null means a bad
// index, an implausible record, a file type without elements or a blob that does not decode.
std::unique_ptr<CEmbNode> CEmbFile::CreateElement(int index) const {
    if (index < 0 || index >= GetEditRecordCount()) return nullptr;
    const CEmbEditData& record = editRecords[std::size_t(index)];
    // Comes before either decoder, so both work only with values in range.
    if (!IsPlausible(record)) return nullptr;
    const bool generated = record.kind == CEmbEditData::kGeneratedElement;
    // Has no initial value because each case that goes on to the decoder sets it.
    bool longForm;
    switch (fileType) {
        case kQst:
            // This type gives elements only under this one hoop code, and its blobs are read as
            // stitches whatever the record kind.
            if (hoopCode != kSplitDesignHoop) return nullptr;
            longForm = true;
            break;
        case kQstPlus:
            if (generated) return GeneratedElementFrom(record);
            longForm = true;
            break;
        case kQsi:
        case kTly:
            if (generated) return GeneratedElementFrom(record);
            longForm = false;
            break;
        default:
            return nullptr;
    }
    std::unique_ptr<CEmbData> block = DecodeStitchBlob(record.blob, longForm);
    if (!block) return nullptr;
    ApplyRecordPlacement(record, block.get());
    return block;
}

}  // namespace tessel

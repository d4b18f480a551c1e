/*
 * Turns exchange records into a finished stream: the constructor empties and reserves the block's
 * records, Add fills them, and Finish, called once after the last Add, closes, colours and
 * analyses them. Too many records, a failed layer allocation or a rejected stream ends in
 * RaiseReadError.
 */
#include "files/exchange_stream.h"

#include "files/emb_file.h"
#include "files/stitch_header.h"

#include <algorithm>

namespace tessel {
namespace {

constexpr std::int32_t kLayerColors[] = {12, 10, 6, 4, 8, 1, 61, 11, 63, 45};

}  // namespace

const std::size_t CExchangeStreamBuilder::kRoom = std::size_t(kMaxReadableRecords) - 1;

std::int32_t ExchangeLayerColor(std::size_t index) {
    return kLayerColors[index % std::size(kLayerColors)];
}

CExchangeStreamBuilder::CExchangeStreamBuilder(CEmbData* block, std::uint64_t expectedRecords)
    : out(block), records(block->records) {
    records.clear();
    // Each exchange record gives at most two of ours; the file's length bounds the count.
    records.reserve(std::size_t(std::min<std::uint64_t>(2 * expectedRecords + 1, kRoom + 1)));
}

void CExchangeStreamBuilder::Overflow() { RaiseReadError(CEmbFile::kRecordsNotAllocated); }

void CExchangeStreamBuilder::Finish() {
    // Add stops at kRoom, so this push still stays within kMaxReadableRecords.
    records.push_back(MakeCommand(kEnd));
    // Two colour changes make three sections, coloured 12, 10 and 6.
    if (!out->AllocLayers(int(colorChanges + 1))) RaiseReadError(CEmbFile::kLayersNotAllocated);
    for (std::size_t i = 0; i < out->layers.size(); ++i) {
        out->layers[i].standardIndex = ExchangeLayerColor(i);
    }
    if (!out->Analyze()) RaiseReadError(CEmbFile::kStreamRejected);
}

}  // namespace tessel

// Arbitrary stitch blocks through flattening, stretching and lock joining: every output must be
// well formed and land its needle points where the source points are placed.
#include "model/convert/emb_convert.h"
#include "model/convert/emb_tessel_convert.h"
#include "model/convert/emb_unlock_convert.h"
#include "tests/support/stream_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace tessel;

constexpr std::size_t kHeader = 8;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Per block: layer count, angle, scale, mirror flags, position x and y (bytes, 8 units each,
// so that neighbours lie close enough to be joined), two spare bytes, then the records.
std::unique_ptr<CEmbData> MakeBlock(const std::uint8_t* data, std::size_t size) {
    auto block = std::make_unique<CEmbData>();
    block->AllocLayers(1 + data[0] % 4);
    block->angle = data[1] * 360 / 256;
    block->scale = 1 + data[2];
    block->mirrorH = data[3] & 1;
    block->mirrorV = (data[3] >> 1) & 1;
    block->positionX = std::int8_t(data[4]) * 8;
    block->positionY = std::int8_t(data[5]) * 8;
    const std::size_t count = (size - kHeader) / 2;
    if (count > 0 && block->AllocRecords(int(count))) {
        std::memcpy(block->records.data(), data + kHeader, count * 2);
    }
    block->Analyze();
    return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessel::test;
    if (size < 2) return 0;
    // First byte: block count; second: which blocks go into one group.
    const std::size_t blockCount = 1 + data[0] % 4;
    const std::size_t chunk = (size - 2) / blockCount;
    if (chunk < kHeader) return 0;
    std::vector<std::unique_ptr<CEmbData>> blocks;
    for (std::size_t i = 0; i < blockCount; ++i) {
        blocks.push_back(MakeBlock(data + 2 + i * chunk, chunk));
    }
    const bool anyValid =
        std::any_of(blocks.begin(), blocks.end(), [](const auto& b) { return b->IsAnalyzed(); });

    std::vector<CEmbNode*> elements;
    std::vector<const CEmbData*> sewingOrder;
    auto group = std::make_unique<CEmbGroup>();
    for (std::size_t i = 0; i < blockCount; ++i) {
        if (data[1] >> i & 1) {
            if (group->Children().empty()) elements.push_back(group.get());
            group->AddChild(std::move(blocks[i]));
        } else {
            elements.push_back(blocks[i].get());
        }
    }
    for (const CEmbNode* element : elements) {
        if (element == group.get()) {
            for (const auto& child : group->Children()) sewingOrder.push_back(child->AsData());
        } else {
            sewingOrder.push_back(element->AsData());
        }
    }
    std::vector<tagExpectedPoint> expected;
    for (const CEmbData* block : sewingOrder) {
        if (block->IsAnalyzed()) {
            AppendExpected(*block, block->records, block->scale, block->scale, &expected);
        }
    }

    CEmbData flat;
    Check(CEmbConvert().Convert(&flat, elements) == anyValid);
    CEmbData joined;
    Check(CEmbUnlockConvert().Convert(&joined, elements) == anyValid);
    if (!anyValid) return 0;
    Check(StreamFormFault(flat.records).empty());
    Check(ComparePoints(MoveEnds(flat.records), expected).empty());
    Check(StreamFormFault(joined.records).empty());

    std::vector<tagExpectedPoint> stretched;
    AppendExpected(flat, flat.records, 107, 93, &stretched);
    Check(CEmbTesselConvert().Resize(&flat, 107, 93));
    Check(StreamFormFault(flat.records).empty());
    Check(ComparePoints(MoveEnds(flat.records), stretched).empty());
    return 0;
}

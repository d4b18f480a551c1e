// A 64-bit FNV-1a digest of what a routine hands back, so that a test can hold a whole output to
// the bytes an earlier version produced without storing the output itself.
#pragma once

#include "model/design_tree/emb_data.h"
#include "model/design_tree/emb_group.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace tessel::test {

class COutputHash {
public:
    void Bytes(const void* data, std::size_t count) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < count; ++i) {
            value ^= p[i];
            value *= 0x100000001b3ull;
        }
        // The length goes in too, so that two outputs that only differ in where one field ends
        // and the next begins cannot meet.
        const std::uint64_t length = count;
        for (int shift = 0; shift < 64; shift += 8) {
            value ^= std::uint8_t(length >> shift);
            value *= 0x100000001b3ull;
        }
    }
    void Int(std::int64_t v) { Bytes(&v, sizeof v); }
    void Real(double v) { Bytes(&v, sizeof v); }
    void Rect(const RECT& r) {
        for (std::int32_t v : {r.left, r.top, r.right, r.bottom}) Int(v);
    }

    // Placement, cached extents, status, every layer field and every record.
    void Design(const CEmbData& d) {
        Placement(d);
        Int(d.status);
        Int(d.designClass);
        Int(std::int64_t(d.layers.size()));
        for (const CLayerInfo& l : d.layers) {
            for (std::int32_t v : {l.standardIndex, l.colorCode, std::int32_t(l.chartColorFlag),
                                   l.startRecord, l.startX, l.startY})
                Int(v);
            Bytes(&l.chartColor, sizeof l.chartColor);
        }
        Bytes(d.records.data(), d.records.size() * sizeof(tagStatchData));
    }
    void Element(const CEmbNode& e) {
        if (const CEmbData* block = e.AsData()) {
            Design(*block);
        } else if (const CEmbGroup* group = e.AsGroup()) {
            Placement(*group);
            for (const auto& child : group->Children()) Element(*child);
        }
    }

    std::uint64_t value = 0xcbf29ce484222325ull;

private:
    void Placement(const CEmbNode& e) {
        Real(e.positionX);
        Real(e.positionY);
        for (std::int32_t v : {e.angle, e.mirrorH, e.mirrorV, e.scale}) Int(v);
        Rect(e.extents);
    }
};

}  // namespace tessel::test

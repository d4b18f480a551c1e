// One colour section (layer) of a stitch stream and the colour it is sewn in.
#pragma once

#include "colour/color_data.h"

#include <cstdint>
#include <string>

namespace tessel {

class CLayerInfo {
public:
    static constexpr int kDefaultColorCode = 13;

    CLayerInfo() = default;
    CLayerInfo(const CLayerInfo&) = default;
    CLayerInfo& operator=(const CLayerInfo&) = default;
    virtual ~CLayerInfo() = default;

    // The colour, name, thread number and brand display name (UTF-8) of the section.
    COLORREF GetColor(bool standardOnly) const;
    std::string GetColorName() const;
    int GetThreadNumber() const;
    std::string GetBrandName() const;

    // 1..78 in the standard colours; 0 is "not set" and reads as black.
    std::int32_t standardIndex = 0;
    // Kept with the layer and written back to design files; nothing else reads it.
    std::int32_t colorCode = kDefaultColorCode;
    // When set, the section is sewn in chartColor instead of the standard colour.
    std::uint8_t chartColorFlag = 0;
    tagColorData chartColor{};
    // Where the section starts: its first record (the colour change for all but layer 0) and the
    // sum of every displacement before it.
    std::int32_t startRecord = 0;
    std::int32_t startX = 0;
    std::int32_t startY = 0;
};

}  // namespace tessel

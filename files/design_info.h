// The layout record of a layout (how many patterns across and down, at what size), as the layout
// document keeps it and as design files store it.
#pragma once

#include <cstdint>

namespace tessel {

// The layout along one axis (across or down); sizes in millimetres.
struct LayoutAxis {
    bool valid = false;
    std::int32_t percent = 100;
    std::int32_t count = 0;
    double baseSize = 0;
    double unitSize = 0;
    double totalSize = 0;
    double remainder = 0;

    bool operator==(const LayoutAxis&) const = default;
};

struct MultipleDesignInfo {
    LayoutAxis savedX;
    LayoutAxis savedY;
    std::uint32_t infoPresent = 0;
    double savedWidth = 0;
    double savedHeight = 0;
};

// The nine values of the layout record that a design file stores (52 bytes in this order).
struct tagDesignInfo {
    std::int32_t acrossPercent = 100;
    std::int32_t downPercent = 100;
    std::int32_t acrossCount = 0;
    std::int32_t downCount = 0;
    // -1 until a file supplies the record; files written here store 1.
    std::int32_t infoFlag = -1;
    double overallWidth = 0;
    double overallHeight = 0;
    double acrossUnitSize = 0;
    double downUnitSize = 0;

    static constexpr std::int32_t kStoredSize = 52;

    bool operator==(const tagDesignInfo&) const = default;
};

tagDesignInfo StoredDesignInfo(const MultipleDesignInfo& layout);
// Fills the stored values into layout and marks both axes valid; the other members are kept.
void TakeDesignInfo(const tagDesignInfo& stored, MultipleDesignInfo* layout);

}  // namespace tessel

// The working modes, the screens and the records that describe a layout along each axis.
#pragma once

#include <cstdint>

namespace tessel {

// One value for the whole program; the application holds it, the document and screens read it.
enum LayoutMode : std::int32_t {
    StartPage = 0,
    MultipleDesignLayout = 1,
    CreateOriginalDesigns = 2,
    EditDesigns = 3,
    MultipleSetting = 4,
    AdjustLastPatternSize = 5,
};

enum ScreenIndex : std::int32_t {
    kStartPageScreen = 0,
    kMultipleLayoutScreen = 1,
    kSinglePatternScreen = 2,
    kEditingScreen = 3,
    kDesignSelectScreen = 4,
};

// The layout along one axis. Field order and types are those stored in layout files.
struct LayoutAxis {
    std::uint8_t valid = 0;
    std::int32_t percent = 100;  // scale of the design in percent of baseSize
    std::int32_t count = 0;      // patterns along the axis
    double baseSize = 0;         // mm, the design at 100 %
    double unitSize = 0;         // mm, one pattern after scaling; a whole number
    double totalSize = 0;        // mm, count x unitSize
    double remainder = 0;        // mm, the part of the overall length left empty

    bool operator==(const LayoutAxis&) const = default;
};

// The layout record kept in layout files and sent with every machine write.
struct MultipleDesignInfo {
    LayoutAxis savedX;
    LayoutAxis savedY;
    std::uint32_t infoPresent = 1;
    double savedWidth = 0;   // mm
    double savedHeight = 0;  // mm
};

// Distances of the editing area's edges from the hoop centre, in 0.1 mm.
struct EditingArea {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool operator==(const EditingArea&) const = default;
};

}  // namespace tessel

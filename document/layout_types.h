// The working modes, the screens and the records that describe a layout along each axis.
#pragma once

#include "files/design_info.h"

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

// Distances of the editing area's edges from the hoop centre, in 0.1 mm.
struct EditingArea {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool operator==(const EditingArea&) const = default;
};

}  // namespace tessel

// What the parts of the editing screen share about it: the editing area, the hoop's size, the
// area's colour and the modes that change what a click or a command does.
#pragma once

#include "colour/color_data.h"
#include "model/geometry.h"

#include <cstdint>

namespace tessel {

struct tagEditScreenState {
    // The editing area, 0.1 mm from the hoop centre.
    RECT areaRect;
    // The area shows handles and can be dragged to a new size.
    std::uint8_t areaResizable = 0;
    // 0.1 mm.
    std::int32_t hoopWidth = 0;
    std::int32_t hoopHeight = 0;
    COLORREF areaBackColor = MakeColorRef(255, 255, 255);
    // The user chose the area's colour; otherwise it follows the designs' colours.
    std::uint8_t userBackColor = 0;
    std::uint8_t backgroundDirty = 0;
    // A click sends the design under it to the end of the sewing order; nothing else edits.
    std::int32_t sewingOrderMode = 0;
    // Cleared while a confirmed colour change stands, so that only the screens' hint of changed
    // designs redraws.
    std::uint8_t refreshOnAnyHint = 1;
};

}  // namespace tessel

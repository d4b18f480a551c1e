// What the editing screen needs from the main window besides the document: the Rotate and
// Resize boxes of the ribbon, the design list pane and the colour dialog.
#pragma once

#include "colour/color_data.h"

#include <functional>
#include <optional>

namespace tessel {

struct tagEditScreenServices {
    // The number in a ribbon edit box; empty when the box holds none.
    std::function<std::optional<int>(int id)> boxValue;
    // Sets a box without raising its command; empty clears it.
    std::function<void(int id, std::optional<int> value)> setBoxValue;
    // The design list pane: whether it shows, showing or hiding it, and bringing it back as the
    // screen is shown when the user last had it shown.
    std::function<bool()> designListShown;
    std::function<void(bool show)> showDesignList;
    std::function<void()> restoreDesignList;
    // The colour dialog opened on a colour; empty on Cancel.
    std::function<std::optional<COLORREF>(COLORREF)> chooseColor;
};

}  // namespace tessel

// The design select screen, screen 4: the design browser of the editing screen.
#pragma once

#include "screens/empty_screen.h"

namespace tessel {

class CEmbSelectView : public CEmptyScreen {
public:
    using CEmptyScreen::CEmptyScreen;
};

}  // namespace tessel

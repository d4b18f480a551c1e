// The single-pattern screen, screen 2: one hooping of the layout, written from here.
#pragma once

#include "screens/empty_screen.h"

namespace tessel {

class CSingleView : public CEmptyScreen {
public:
    using CEmptyScreen::CEmptyScreen;
};

}  // namespace tessel

// The multiple-layout screen, screen 1: the grid of patterns over the quilt.
#pragma once

#include "screens/empty_screen.h"

namespace tessel {

class CMultiView : public CEmptyScreen {
public:
    using CEmptyScreen::CEmptyScreen;
};

}  // namespace tessel

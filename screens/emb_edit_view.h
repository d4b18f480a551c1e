// The editing screen, screen 3: the patterns built from the user's designs.
#pragma once

#include "screens/empty_screen.h"

namespace tessel {

class CEmbEditView : public CEmptyScreen {
public:
    using CEmptyScreen::CEmptyScreen;
};

}  // namespace tessel

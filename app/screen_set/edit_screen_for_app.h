// The editing screen as the application's screen 3, wired to the main window's ribbon boxes,
// design list pane and colour dialog.
#pragma once

#include "gui_interfaces/screen_view.h"

#include <memory>

namespace tessel {

class CTesselToolRApp;

std::unique_ptr<CScreenView> MakeEditScreen(CTesselToolRApp& app);

}  // namespace tessel

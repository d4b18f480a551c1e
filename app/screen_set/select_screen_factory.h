// The design select screen as the application makes it: with the folder tree in the main
// frame's "Folders" pane, the document's hoop and the way back to the editing screen.
#pragma once

#include "gui_interfaces/screen_view.h"

#include <memory>

namespace tessel {

class CTesselToolRApp;

std::unique_ptr<CScreenView> MakeEmbSelectView(CTesselToolRApp& app);

}  // namespace tessel

// The four screens after the start page, made for the application in the order of their index.
#pragma once

#include "app/tessel_tool_app.h"
#include "gui_interfaces/screen_view.h"

namespace tessel {

std::array<std::unique_ptr<CScreenView>, CTesselToolRApp::kScreenCount - 1> MakeScreens(
    CTesselToolRApp& app);

}  // namespace tessel

// The four screens after the start page, made for the application in the order of their index.
#pragma once

#include "app/screen_view.h"
#include "app/tessel_tool_app.h"

namespace tessel {

std::array<std::unique_ptr<CScreenView>, CTesselToolRApp::kScreenCount - 1> MakeScreens(
    CTesselToolRApp& app);

}  // namespace tessel

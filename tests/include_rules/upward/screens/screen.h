// A screen that reaches up into the application.
#pragma once

#include "app/frame.h"
#include "gui_interfaces/screen_view.h"

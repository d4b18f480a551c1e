// The editing screen's colour commands: "Colors" on the one selected design, and where the
// dialogs find the thread charts and the custom colour file.
#pragma once

#include "screens/colour/color_change_dialog.h"

#include <functional>

class QWidget;

namespace tessel {

class CEmbCtrl;
class CUserPrompt;

enum class ColorChangeResult { kNoSelection, kMultipleSelected, kAccepted, kCancelled };

// The charts beside the running program, offered in the machine model's order, and the custom
// colour file in the user's documents folder.
tagColorDialogSetup ColorDialogSetupForProgram(int machineType);

// Without a selected design, and with several, the user is told why the colour
// cannot be changed. Otherwise the dialog runs modally on the selected design, and redraw is
// called after each change of its colours, Cancel putting them back included. On kAccepted the
// caller records the change for undo and rebuilds the design list.
ColorChangeResult RunColorChange(CEmbCtrl& ctrl, const tagColorDialogSetup& setup,
                                 CUserPrompt& prompt, const std::function<void()>& redraw,
                                 QWidget* parent);

}  // namespace tessel

// What the application needs from each of its five screens: the widget it shows, and the
// messages, commands and updates it passes on to the screen.
#pragma once

#include "gui_interfaces/command_ids.h"

#include <optional>
#include <string>

class QWidget;

namespace tessel {

class CScreenView {
public:
    virtual ~CScreenView() = default;

    virtual QWidget* Widget() = 0;

    // Once, after all five screens exist.
    virtual void OnInitialUpdate() {}
    // The document changed; the hint says what (1 the layout, 3 the patterns).
    virtual void OnUpdate(int /*hint*/) {}
    // Posted once the screen has been shown (UM_SCREEN_SHOWN).
    virtual void OnScreenShown() {}
    // Posted when a volume arrived or left while the screen is shown (UM_DRIVES_CHANGED).
    virtual void OnDrivesChanged() {}
    // Before the design select screen is shown for the editing screen.
    virtual void OnPrepareDesignSelect() {}
    // The editing screen inserts a design chosen in the design select screen and records the
    // insertion for undo; false when nothing was inserted.
    virtual bool InsertChosenDesign(const std::string& /*path*/, int /*first*/, int /*second*/) {
        return false;
    }

    // A command while this screen is shown; true when the screen carried it out.
    virtual bool OnCommand(int /*id*/) { return false; }
    // The screen's say on a command's state; empty leaves it to the frame, the document and the
    // application, which offer only the commands they carry out themselves: a command that only
    // the screen carries out must be offered here, or it stays disabled.
    virtual std::optional<tagCommandState> OnUpdateCommand(int /*id*/) const {
        return std::nullopt;
    }
};

}  // namespace tessel

// What the document needs from the program that shows it: the working mode, the screens, the
// views and the status bar panes.
#pragma once

#include "document/layout_types.h"

#include <string_view>

namespace tessel {

class CDocumentHost {
public:
    virtual ~CDocumentHost() = default;

    // The working mode belongs to the application; the document reads and changes it here.
    virtual LayoutMode Mode() const = 0;
    virtual void SetMode(LayoutMode mode) = 0;

    // Switches to a screen; with openEditingSize the screen opens its "Editing Size" dialog once
    // it is shown.
    virtual void ShowScreen(ScreenIndex screen, bool openEditingSize) = 0;
    virtual ScreenIndex ShownScreen() const = 0;
    // A layout opened or saved under this path joins the recent-file list.
    virtual void AddToRecentFiles(std::string_view path) = 0;
    virtual void UpdateAllViews(int hint) = 0;
    virtual void SetPaneText(int paneId, std::string_view text) = 0;
};

}  // namespace tessel

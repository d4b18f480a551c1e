// Switching the main window between its five screens.
#include "app/tessel_tool_app.h"

#include "app/frame/main_frame.h"
#include "app/ribbon/tessel_ribbon_bar.h"
#include "document/tessel_tool_doc.h"
#include "gui_interfaces/screen_view.h"

#include <QWidget>

namespace tessel {
namespace {

// Views are told that the patterns changed.
constexpr int kHintPatternsChanged = 3;

}  // namespace

// Only switches the widget and currentScreen; telling the screen that it is shown is left to the
// callers. An index without a screen gives null and changes nothing.
CScreenView* CTesselToolRApp::ShowScreen(int index) {
    CScreenView* screen = Screen(index);
    if (!screen) return nullptr;
    // Both are compared because currentScreen can already hold the index while the frame still
    // shows another widget. Only when they agree is a repaint enough.
    if (index == currentScreen && frame->ActiveScreenWidget() == screen->Widget()) {
        screen->Widget()->update();
        return screen;
    }
    // The design list belongs to the editing screen, which shows it again as the user left it.
    if (index != kEditingScreen) frame->ShowDesignList(false, false);
    frame->ShowScreenWidget(index);
    currentScreen = index;
    return screen;
}

// The start page and the design select screen have entry steps of their own, the mode and the
// return screen, so they must not go straight to GoToScreen. Neither uses openEditingSize.
void CTesselToolRApp::ShowScreen(ScreenIndex screen, bool openEditingSize) {
    switch (screen) {
        case kStartPageScreen:
            GoToStartPage();
            break;
        case kDesignSelectScreen:
            EnterDesignSelect();
            break;
        default:
            GoToScreen(screen, openEditingSize);
            break;
    }
}

void CTesselToolRApp::CloseDesignSelect() {
    // Sent as a command rather than a direct call, so that the design select screen gets the first
    // chance to handle its own closing.
    if (currentScreen == kDesignSelectScreen) OnCommand(ID_SELECT_CLOSE);
}

void CTesselToolRApp::GoToScreen(int index, bool openEditingSize) {
    // Design select is left first because leaving it switches to returnScreen, and that must
    // happen before the requested screen is shown. The index must belong to an existing screen, as
    // the result of ShowScreen is used unchecked.
    CloseDesignSelect();
    frame->LeavePrintPreview();
    CScreenView* screen = ShowScreen(index);
    QWidget* widget = screen->Widget();
    // Queued, so the screen hears of it once control is back in the event loop. The editing size
    // command below is posted to the same widget afterwards and therefore runs after
    // OnScreenShown.
    QMetaObject::invokeMethod(
        widget, [screen] { screen->OnScreenShown(); }, Qt::QueuedConnection);
    if (openEditingSize)
        QMetaObject::invokeMethod(
            widget, [screen] { screen->OnCommand(ID_SETUP_RANGE); }, Qt::QueuedConnection);
}

void CTesselToolRApp::GoToStartPage() {
    mode = StartPage;
    GoToScreen(kStartPageScreen, false);
}

void CTesselToolRApp::GoToMultipleLayout(bool openEditingSize) {
    GoToScreen(kMultipleLayoutScreen, openEditingSize);
}

void CTesselToolRApp::GoToSinglePattern(bool openEditingSize) {
    GoToScreen(kSinglePatternScreen, openEditingSize);
}

void CTesselToolRApp::GoToEditing(bool openEditingSize) {
    GoToScreen(kEditingScreen, openEditingSize);
}

void CTesselToolRApp::EnterDesignSelect() {
    // Design select opens from the editing screen alone, which is also the screen it returns to.
    if (currentScreen != kEditingScreen) return;
    CScreenView* select = Screen(kDesignSelectScreen);
    select->OnPrepareDesignSelect();
    ShowScreen(kDesignSelectScreen);
    returnScreen = kEditingScreen;
    QMetaObject::invokeMethod(
        select->Widget(), [select] { select->OnScreenShown(); }, Qt::QueuedConnection);
    // Print preview forbids the tab, as does a tab already shown.
    if (frame->Ribbon().SelectShown() == 0 && !frame->IsPrintPreview()) {
        frame->Ribbon().ShowSelectTab(1);
        frame->selectTabShown = true;
    }
}

void CTesselToolRApp::LeaveDesignSelect(const std::string& path, std::optional<int> first,
                                        std::optional<int> second) {
    // No return screen means design select is not open, so a repeated call has no effect.
    if (returnScreen == -1) return;
    // The way back comes before the insertion, which requires the editing screen to be current
    // again. Without a path or either number the call merely closes, and the document is marked as
    // modified only if InsertChosenDesign succeeds.
    ShowScreen(returnScreen);
    returnScreen = -1;
    if (!path.empty() && first && second && currentScreen == kEditingScreen &&
        Screen(kEditingScreen)->InsertChosenDesign(path, *first, *second))
        document->SetModifiedFlag();
    if (frame->Ribbon().SelectShown() != 0) {
        frame->Ribbon().ShowSelectTab(0);
        frame->selectTabShown = false;
    }
    UpdateAllViews(kHintPatternsChanged);
}

}  // namespace tessel

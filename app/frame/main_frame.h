// The main window: the ribbon at the top, the status bar with its four panes at the bottom, the
// "Design List" and "Folders" panes, and the screens in the client area, one shown at a time.
#pragma once

#include "app/frame/app_looks.h"
#include "gui_interfaces/command_ids.h"

#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>

class QDockWidget;
class QStackedWidget;

namespace tessel {

class CDesignListPane;
class CSettingsStore;
class CStatusPanes;
class CTesselRibbonBar;
class CVolumeWatch;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kMinWidth = 320;
    static constexpr int kMinHeight = 410;
    static constexpr int kDefaultLook = ID_VIEW_APPLOOK_OFF_2007_BLUE;

    // Reads the stored look; the store must outlive the frame.
    explicit CMainFrame(CSettingsStore& profile);
    ~CMainFrame() override;

    void ApplyLook(int id);
    int ApplicationLook() const { return applicationLook; }

    // The frame's own commands: the looks and the status bar. False for any other.
    bool OnCommand(int id);
    std::optional<tagCommandState> OnUpdateCommand(int id) const;

    // Shows or hides the design list pane; with report the pane's visibility goes on into
    // showDesignList.
    void ShowDesignList(bool show, bool report);
    // The screens in the order of their index; the frame owns them.
    int AddScreenWidget(QWidget* screen);
    void ShowScreenWidget(int index);
    QWidget* ActiveScreenWidget() const;

    // Print preview is the printing's to show; the frame only knows whether it is up.
    void SetPrintPreview(bool shown) { printPreviewShown = shown; }
    bool IsPrintPreview() const { return printPreviewShown; }
    void LeavePrintPreview();
    std::function<void()> closePrintPreview;

    // Asked before the window closes; false keeps it open.
    std::function<bool()> closeHandler;
    void SavePlacement();
    void RestorePlacement();

    CTesselRibbonBar& Ribbon() const { return *ribbon; }
    CStatusPanes& StatusPanes() const { return *statusPanes; }
    CDesignListPane& DesignListPane() const { return *designListPane; }
    QDockWidget& FolderPane() const { return *folderPane; }
    CVolumeWatch& VolumeWatch() const { return *volumeWatch; }

    bool showDesignList = true;
    bool selectTabShown = false;

signals:
    void commandTriggered(int id);
    void drivesChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CSettingsStore& profile;
    CTesselRibbonBar* ribbon = nullptr;
    std::unique_ptr<CStatusPanes> statusPanes;
    CDesignListPane* designListPane = nullptr;
    QDockWidget* folderPane = nullptr;
    QStackedWidget* screens = nullptr;
    CVolumeWatch* volumeWatch = nullptr;
    int applicationLook = kDefaultLook;
    OfficeColorStyle officeStyle = OfficeColorStyle::kBlue;
    bool printPreviewShown = false;
};

// Where the window keeps its own profile: the look and the window placement.
inline constexpr std::string_view kWorkspaceKey = "software\\corvel\\TesselTool\\Workspace";

}  // namespace tessel

/*
 * Builds the main window and keeps its look, placement and pane visibility. The constructor reads
 * the stored look, creates the ribbon, status bar, panes and screen stack, and applies the look at
 * the end. Commands raised in the ribbon leave as a signal; those that concern the frame come back
 * through OnCommand, with OnUpdateCommand supplying their state. Look and placement are written to
 * the profile, which the frame only refers to.
 */
#include "app/frame/main_frame.h"

#include "app/frame/design_list_pane.h"
#include "app/frame/status_panes.h"
#include "app/frame/volume_watch.h"
#include "app/ribbon/tessel_ribbon_bar.h"
#include "document/settings.h"
#include "gui_interfaces/ui_text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QStackedWidget>
#include <QStatusBar>

namespace tessel {
namespace {

constexpr std::string_view kLookValue = "ApplicationLook";
constexpr std::string_view kPlacementValue = "WindowPlacement";
constexpr int kFolderCaptionId = 156;

// Takes the look ids as one range. An id inside it that has no case in LookFor is still accepted
// and gets the fallback look.
bool IsLookCommand(int id) {
    return id >= ID_VIEW_APPLOOK_FIRST_OLD && id <= ID_VIEW_APPLOOK_WINDOWS_7;
}

}  // namespace

CMainFrame::CMainFrame(CSettingsStore& profile) : profile(profile) {
    // Without a stored value the default look is taken, and the ApplyLook call at the end of the
    // constructor writes it to the profile.
    applicationLook =
        int(ReadUserDword(profile, kWorkspaceKey, kLookValue, std::uint32_t(kDefaultLook)));
    setMinimumSize(kMinWidth, kMinHeight);
    setWindowTitle(QStringLiteral("Untitled - TesselTool"));
    setDockNestingEnabled(true);

    ribbon = new CTesselRibbonBar;
    ribbon->PrepareSelectTab();
    setMenuWidget(ribbon);
    connect(ribbon, &CTesselRibbonBar::commandTriggered, this, &CMainFrame::commandTriggered);

    statusPanes = std::make_unique<CStatusPanes>(*statusBar());

    designListPane = new CDesignListPane(this);
    designListPane->resize(250, 500);
    addDockWidget(Qt::RightDockWidgetArea, designListPane);
    // Keeps showDesignList in step with the user opening or closing the pane. The hiding just
    // below goes unreported, so the flag keeps its initial true and the list is still wanted when
    // the editing screen appears.
    connect(designListPane, &CDesignListPane::visibilityReported, this,
            [this](bool visible) { showDesignList = visible; });
    // The list belongs to the editing screen, which shows it when it is shown itself.
    ShowDesignList(false, false);

    folderPane = new QDockWidget(UiText(kFolderCaptionId), this);
    folderPane->setObjectName(QStringLiteral("folderPane"));
    folderPane->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    // An empty widget that holds the pane at a usable width until it is given other content.
    auto* folders = new QWidget;
    folders->setMinimumWidth(200);
    folderPane->setWidget(folders);
    addDockWidget(Qt::LeftDockWidgetArea, folderPane);
    // The folder pane belongs to the design select screen, which shows it.
    folderPane->hide();

    screens = new QStackedWidget;
    setCentralWidget(screens);

    volumeWatch = new CVolumeWatch(this);
    connect(volumeWatch, &CVolumeWatch::volumesChanged, this, &CMainFrame::drivesChanged);

    ApplyLook(applicationLook);
}

CMainFrame::~CMainFrame() {
    // The panes are hidden as they are destroyed; by then nobody is to hear of it.
    designListPane->disconnect();
}

void CMainFrame::ApplyLook(int id) {
    // Override cursors are stacked, so each one set needs its own restore; a return added in
    // between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Normalized before it is stored, so that the comparison in OnUpdateCommand ticks the matching
    // menu entry.
    id = NormalizedLook(id);
    applicationLook = id;
    const tagLook look = LookFor(id, officeStyle);
    setPalette(look.palette);
    setStyleSheet(look.styleSheet);
    profile.CreateKey(SettingsHive::kCurrentUser, kWorkspaceKey, nullptr);
    profile.WriteDword(SettingsHive::kCurrentUser, kWorkspaceKey, kLookValue, std::uint32_t(id));
    QApplication::restoreOverrideCursor();
}

bool CMainFrame::OnCommand(int id) {
    if (IsLookCommand(id)) {
        ApplyLook(id);
        return true;
    }
    if (id == ID_VIEW_STATUS_BAR) {
        statusBar()->setVisible(!statusBar()->isVisible());
        return true;
    }
    return false;
}

std::optional<tagCommandState> CMainFrame::OnUpdateCommand(int id) const {
    if (IsLookCommand(id)) return tagCommandState{true, id == applicationLook};
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // window is not shown yet.
    if (id == ID_VIEW_STATUS_BAR) return tagCommandState{true, !statusBar()->isHidden()};
    // Answered only during preview, when the entry must stay enabled and ticked. Otherwise the
    // application decides through CanPrint.
    if (id == ID_FILE_PRINT_PREVIEW && printPreviewShown) return tagCommandState{true, true};
    switch (id) {
        case ID_SET_UNIT:
        case ID_FILE_OPEN:
        case ID_FILE_SAVE:
        case ID_FILE_SAVE_AS:
        case ID_FILE_NEW:
        case ID_NEW_EDIT_DESIGN:
            // While the preview is up, commands that would replace, save or re-measure the
            // document are blocked. Outside it the frame has no opinion and the empty result
            // passes the question on.
            if (printPreviewShown) return tagCommandState{false, false};
            break;
        default:
            break;
    }
    return std::nullopt;
}

void CMainFrame::ShowDesignList(bool show, bool report) {
    // The pane reports from inside setVisible, so the flag has to be set before that call and put
    // back to true after it. This way hiding the list on a change of screen leaves showDesignList
    // as the user had it, while closing the pane by hand is recorded.
    designListPane->reportVisibility = report;
    designListPane->setVisible(show);
    if (show) designListPane->raise();
    designListPane->reportVisibility = true;
}

// The order of adding fixes the index that ShowScreenWidget expects, so screens must be added in
// the order of their screen index.
int CMainFrame::AddScreenWidget(QWidget* screen) { return screens->addWidget(screen); }

void CMainFrame::ShowScreenWidget(int index) {
    screens->setCurrentIndex(index);
    if (QWidget* shown = screens->currentWidget()) shown->update();
}

QWidget* CMainFrame::ActiveScreenWidget() const { return screens->currentWidget(); }

void CMainFrame::LeavePrintPreview() {
    if (!printPreviewShown) return;
    // The callback is optional, and it runs while IsPrintPreview is still true. The flag is
    // cleared afterwards, so a second call returns at once.
    if (closePrintPreview) closePrintPreview();
    printPreviewShown = false;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // An unset handler lets the window close. The placement is saved only once the close is
    // certain, so a refused close writes nothing.
    if (closeHandler && !closeHandler()) {
        event->ignore();
        return;
    }
    SavePlacement();
    event->accept();
}

// saveGeometry yields binary data, which base64 turns into text that fits a string value;
// RestorePlacement decodes it the same way.
void CMainFrame::SavePlacement() {
    profile.CreateKey(SettingsHive::kCurrentUser, kWorkspaceKey, nullptr);
    profile.WriteString(SettingsHive::kCurrentUser, kWorkspaceKey, kPlacementValue,
                        saveGeometry().toBase64().toStdString());
}

// The default size serves both a missing value and one that restoreGeometry rejects, such as
// damaged or empty data.
void CMainFrame::RestorePlacement() {
    const std::optional<std::string> stored =
        profile.ReadString(SettingsHive::kCurrentUser, kWorkspaceKey, kPlacementValue);
    // The first window is wide enough for the whole Home tab of the ribbon.
    if (!stored || !restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(*stored))))
        resize(1220, 760);
}

}  // namespace tessel

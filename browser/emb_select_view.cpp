/*
 * Hosts the design list under a painted title line and connects it with the settings, the folder
 * pane and the application. OnInitialUpdate picks the settings value for the hoop;
 * PrepareSelectScreen then reads the design folder from it and lists the current source again. A
 * chosen design or the close command saves the design folder first and then leaves through the
 * callbacks in host. The screen owns the list as its Qt parent, while the pane and tree belong to
 * others and are held by QPointer, which turns null when they are destroyed.
 */
#include "browser/emb_select_view.h"

#include "browser/emb_file_list_ctrl.h"
#include "browser/folder_tree_ctrl.h"
#include "browser/wait_cursor.h"
#include "document/hoop_table.h"
#include "document/settings.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QPainter>

namespace tessel {
namespace {

const QColor kBackColor(252, 252, 252);
// Pixels of the em square, so that the title line is about 22 pixels high.
constexpr int kTitleFontPixels = 19;
// Plain strings of the settings hold 259 UTF-16 units beside their terminating zero.
constexpr qsizetype kMaxFolderUnits = 259;

QString ExistingFolder(const std::string& value) {
    const QString folder = QString::fromStdString(value);
    // The length is counted after conversion to UTF-16: 259 units pass, 260 are refused. An empty
    // result means there is no usable folder.
    if (folder.size() > kMaxFolderUnits || folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    return folder;
}

}  // namespace

CEmbSelectView::CEmbSelectView(CSettingsStore& settings, CBrowserSources& sources,
                               tagSelectHost host, QWidget* parent)
    : QWidget(parent),
      settings(settings),
      host(std::move(host)),
      titleFont(QStringLiteral("Arial")) {
    titleFont.setPixelSize(kTitleFontPixels);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackColor);
    setPalette(colours);

    list = new CEmbFileListCtrl(sources, this);
    list->setObjectName(QStringLiteral("designList"));
    QPalette listColours = list->palette();
    listColours.setColor(QPalette::Base, kBackColor);
    listColours.setColor(QPalette::Text, Qt::black);
    list->setPalette(listColours);
    setFocusProxy(list);
    // The title is painted by this widget and not by the list, so it must be repainted whenever
    // the list turns to another folder.
    connect(list, &CFileListCtrl::listingBegun, this, qOverload<>(&QWidget::update));
    connect(list, &CEmbFileListCtrl::designChosen, this, &CEmbSelectView::LeaveWithDesign,
            Qt::QueuedConnection);
}

void CEmbSelectView::SetFolderPane(QWidget* pane, CFolderTreeCtrl* folderTree) {
    folderPane = pane;
    tree = folderTree;
    // If the screen is not visible yet, showEvent makes the link.
    if (isVisible()) LinkTree();
}

void CEmbSelectView::LinkTree() {
    if (!tree) return;
    // The link runs both ways: through treeLink the list tells the tree of each change of source.
    tree->listLink = list;
    list->treeLink = tree;
}

void CEmbSelectView::OnInitialUpdate() {
    // Without a callback the hoop counts as kHoopT5. The name set here is the key for both reading
    // and saving, so this must run before PrepareSelectScreen.
    const int hoop = host.hoopIndex ? host.hoopIndex() : kHoopT5;
    folderValueName = std::string(hoop == kHoopT13 ? kDesignFolder180Value : kDesignFolderValue);
}

void CEmbSelectView::PrepareSelectScreen() {
    // Keeps the user's own value as it was read, even if that folder no longer exists. When the
    // machine-wide value is used instead, the design folder usually differs from storedFolder, and
    // SaveDesignFolder then writes it for the user.
    storedFolder = QString::fromStdString(ReadUserSettingsString(settings, folderValueName));
    QString folder = ExistingFolder(storedFolder.toStdString());
    if (folder.isEmpty())
        folder = ExistingFolder(
            settings.ReadString(SettingsHive::kLocalMachine, kSettingsKey, folderValueName)
                .value_or(std::string()));
    // With no usable value in either place the list keeps the design folder it has.
    if (!folder.isEmpty()) list->designFolder = folder;

    if (IsExchangeableDrive(list->sourceKind) && list->SourceDriveGone())
        list->SetSource(KindPcRoot, {}, 0);
    else
        list->SetSource(list->sourceKind, list->currentPath, list->depth);
    if (list->treeLink) list->treeLink->RefreshDrives();
}

void CEmbSelectView::OnDrivesChanged() {
    // The list of sources is rebuilt to show the volumes of now. Inside a folder the listing is
    // left alone unless its exchangeable drive is gone.
    if (list->sourceKind == KindPcRoot)
        list->Refresh();
    else if (IsExchangeableDrive(list->sourceKind) && list->SourceDriveGone())
        list->SetSource(KindPcRoot, {}, 0);
    if (list->treeLink) list->treeLink->RefreshDrives();
}

void CEmbSelectView::SaveDesignFolder() {
    const QString& folder = list->designFolder;
    // Nothing is written when the folder is unset, has vanished or equals the value read by
    // PrepareSelectScreen.
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || folder == storedFolder) return;
    // A failed write leaves the user's settings as they were; there is nothing to tell.
    if (settings.CreateKey(SettingsHive::kCurrentUser, kSettingsKey, nullptr))
        settings.WriteString(SettingsHive::kCurrentUser, kSettingsKey, folderValueName,
                             folder.toStdString());
}

void CEmbSelectView::LeaveWithDesign() {
    // Saved before the callback, which takes the user away from this screen.
    SaveDesignFolder();
    if (host.leaveWithDesign) host.leaveWithDesign(list->ChosenPath(), list->ChosenData());
}

bool CEmbSelectView::OnCommand(int id) {
    switch (id) {
        case ID_SELECT_LARGEIMAGE:
        case ID_SELECT_KINDICON:
            ChangeDisplayOption(id);
            return true;
        case ID_SELECT_FOLDER_UP: {
            const CWaitCursor wait;
            list->GoUp();
            return true;
        }
        case ID_SELECT_CLOSE:
            SaveDesignFolder();
            if (host.leaveWithoutDesign) host.leaveWithoutDesign();
            return true;
        default:
            return false;
    }
}

std::optional<tagCommandState> CEmbSelectView::OnUpdateCommand(int id) const {
    switch (id) {
        case ID_SELECT_LARGEIMAGE:
            return tagCommandState{true, largeImages != 0};
        case ID_SELECT_KINDICON:
            return tagCommandState{true, showInformation != 0};
        case ID_SELECT_FOLDER_UP:
        case ID_SELECT_CLOSE:
            return tagCommandState{true, false};
        case ID_FILE_OPEN:
        case ID_FILE_SAVE:
        case ID_FILE_SAVE_AS:
        case ID_NEW_EDIT_DESIGN:
        case ID_USB_WRITE:
            return tagCommandState{false, false};
        default:
            // The recent files: the frame's list has room for 16 ids.
            if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + 16)
                return tagCommandState{false, false};
            return std::nullopt;
    }
}

void CEmbSelectView::ChangeDisplayOption(int id) {
    // The scroll position must be taken before Refresh, which empties the list. The setters below
    // only store the flag; the new listing applies it.
    list->KeepRelativePlace();
    if (id == ID_SELECT_LARGEIMAGE) {
        largeImages = !largeImages;
        list->SetLargeImages(largeImages != 0);
    } else {
        showInformation = !showInformation;
        list->SetShowInformation(showInformation != 0);
    }
    list->Refresh();
}

void CEmbSelectView::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    dc.setFont(titleFont);
    dc.setPen(Qt::black);
    // drawText takes the baseline, so the ascent is added to put the top of the text at 15.
    dc.drawText(QPoint(15, 15 + QFontMetrics(titleFont).ascent()), list->TitleLine());
}

void CEmbSelectView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Leaves the title strip above and one pixel at the left, right and bottom: in a 800 by 600
    // screen the list is 798 by 548 and ends at row 598.
    list->setGeometry(1, 51, width() - 2, height() - 52);
}

void CEmbSelectView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, such as a restored window, and must not
    // bring the pane back by itself.
    if (event->spontaneous()) return;
    LinkTree();
    if (folderPane && !folderPane->isVisible()) folderPane->show();
}

void CEmbSelectView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A minimised window hides the screen too; the pane goes with the window by itself.
    if (event->spontaneous()) return;
    if (folderPane && folderPane->isVisible()) folderPane->hide();
}

}  // namespace tessel

/*
 * Shows one source or folder as a grid of cells and moves between them. SetSource stores the place
 * and calls Refresh, which drops the old listing and reads the folder in steps from a zero timer,
 * so the event loop runs between them. The entries gather in folderItems and fileItems, and
 * InsertRows turns them into rows once reading is done. OpenRow and GoUp lead back to SetSource,
 * with depth counting the levels below the source. Derived classes change the items, pictures and
 * sources through the virtual methods.
 */
#include "browser/file_list_ctrl.h"

#include "browser/cell_pictures.h"
#include "browser/file_cell_delegate.h"
#include "browser/folder_paths.h"
#include "browser/folder_reading.h"
#include "browser/folder_tree_ctrl.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

namespace tessel {
namespace {

constexpr int kHeadingHeight = 26;

}  // namespace

CFileListCtrl::CFileListCtrl(CBrowserSources& sources, QWidget* parent)
    : QListView(parent), sources(sources) {
    setViewMode(QListView::IconMode);
    // Icon mode would otherwise let the user drag the cells about.
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setModel(&rows);
    // The lambda calls the virtual CellPicture, so a derived class's pictures are painted without
    // a delegate of its own.
    delegate = new CFileCellDelegate([this](int row) { return CellPicture(row); }, this);
    setItemDelegate(delegate);
    // Needs the delegate made above, as it passes the width on to it.
    SetCellWidth(kPlainCellWidth);

    groupHeading = new QLabel(this);
    groupHeading->setText(SourceLabel(KindPcRoot));
    QFont bold = groupHeading->font();
    bold.setBold(true);
    groupHeading->setFont(bold);
    groupHeading->setContentsMargins(8, 0, 0, 0);
    groupHeading->hide();

    nextReadingStep.setSingleShot(true);
    // A zero interval runs the next step as soon as the event loop is free, and single shot leaves
    // it to ReadFolderStep to ask for another.
    nextReadingStep.setInterval(0);
    connect(&nextReadingStep, &QTimer::timeout, this, &CFileListCtrl::ReadFolderStep);
}

CFileListCtrl::~CFileListCtrl() = default;

void CFileListCtrl::SetCellWidth(int width) {
    cellWidth = width;
    delegate->SetCellWidth(width);
    // The delegate must have the new width first, since the grid takes its size from the
    // delegate's hint.
    setGridSize(delegate->sizeHint({}, {}));
}

void CFileListCtrl::SetGroupView(bool on) {
    groupHeading->setVisible(on);
    // The heading stands in the margin above the viewport, so it neither covers the first cells
    // nor scrolls with them.
    setViewportMargins(0, on ? kHeadingHeight : 0, 0, 0);
}

void CFileListCtrl::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    const QRect area = contentsRect();
    groupHeading->setGeometry(area.left(), area.top(), viewport()->width(), kHeadingHeight);
}

QImage CFileListCtrl::CellPicture(int row) {
    return StripCellPicture(rows.Row(row).imageIndex, cellWidth);
}

QString CFileListCtrl::SourceFolder(int kind, const QString& driveRoot) const {
    switch (kind) {
        case KindDesktop:
            return sources.DesktopFolder();
        case KindDocuments:
            return sources.DocumentsFolder();
        case KindDesignFolder:
            // A design folder that has vanished gives an empty path, on which SetSource asks the
            // user for another.
            return QFileInfo(designFolder).isDir() ? designFolder : QString();
        default:
            return IsDriveKind(kind) ? driveRoot : QString();
    }
}

bool CFileListCtrl::SetSource(int kind, const QString& path, int newDepth) {
    // A negative kind is refused before any state changes.
    if (kind < 0) return false;
    depth = newDepth;
    sourceKind = kind;
    currentPath = path;
    // A kept scroll place belongs to the listing being left.
    placeToKeep.reset();
    // If the user cancels, the path stays empty and Refresh shows no entries.
    if (kind == KindDesignFolder && currentPath.isEmpty() && ChooseDesignFolder())
        currentPath = designFolder;
    if (treeLink) treeLink->SelectSource(kind, path, newDepth);
    Refresh();
    return true;
}

void CFileListCtrl::Refresh() {
    // The rows of what was listed before go at once: opened now, they would be taken as entries
    // of the folder being read.
    nextReadingStep.stop();
    reading.reset();
    ClearItems();
    rows.Clear();
    pendingRows.clear();
    emit listingBegun();
    if (IsLocalSource(sourceKind) && !currentPath.isEmpty() && QFileInfo(currentPath).isDir()) {
        reading = std::make_unique<CFolderReading>(currentPath);
        // The first step runs at once, so a folder that is read in one step is listed without
        // waiting for the event loop.
        ReadFolderStep();
        return;
    }
    InsertRows();
}

void CFileListCtrl::ReadFolderStep() {
    if (!reading->IsRead()) {
        reading->Step([this](const QFileInfo& entry) {
            if (entry.isDir())
                AddFolderItem(entry.fileName());
            else
                AddFileItem(entry);
        });
        // The rows of a folder read over several turns go in in a turn of their own.
        if (!reading->IsRead() || reading->TookSeveralSteps()) {
            nextReadingStep.start();
            return;
        }
    }
    // Kept, with its wait cursor, until the rows are in; what they start may read anew.
    const auto finished = std::move(reading);
    InsertRows();
}

void CFileListCtrl::InsertRows() {
    // Comes before the rows, as it may change the cell width and so the grid they are laid out in.
    LoadThumbnails();
    if (!folderItems.empty() || !fileItems.empty() || sourceKind == KindPcRoot) {
        setUpdatesEnabled(false);
        if (sourceKind == KindPcRoot)
            InsertRootItems();
        else
            InsertItems();
        rows.SetRows(std::move(pendingRows));
        // A moved-from vector has no guaranteed content, so it is emptied for the next listing.
        pendingRows.clear();
        setUpdatesEnabled(true);
    }
    if (rows.rowCount() > 0) setCurrentIndex(rows.index(0));
    // The first row stays current, so the arrow keys start from it, but it is not selected and
    // Return does not open it by accident.
    clearSelection();
    if (placeToKeep) {
        setUpdatesEnabled(false);
        // The layout is forced now, since the scroll bar's maximum is otherwise still that of the
        // rows before.
        doItemsLayout();
        verticalScrollBar()->setValue(int(verticalScrollBar()->maximum() * *placeToKeep));
        setUpdatesEnabled(true);
        placeToKeep.reset();
    }
    // Painted in the next turn of the event loop, apart from the listing's own work.
    viewport()->update();
    emit refreshed();
}

void CFileListCtrl::KeepRelativePlace() {
    const QScrollBar* bar = verticalScrollBar();
    // Stored as a fraction because the number and size of the cells' lines may change: 300 of 600
    // gives 0.5, which becomes 600 when the new maximum is 1200. A list too short to scroll gives
    // 0.
    placeToKeep = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0.0;
}

bool CFileListCtrl::AddFileItem(const QFileInfo& info) {
    // An unreadable file is left out of the list. For the others imageIndex keeps its 0, the empty
    // frame.
    if (!info.isReadable()) return false;
    auto item = std::make_unique<CFileItem>();
    item->kind = kKindDesignFile;
    item->name = info.fileName();
    item->fileSize = info.size();
    item->modifiedMs = info.lastModified().toMSecsSinceEpoch();
    fileItems.push_back(std::move(item));
    return true;
}

bool CFileListCtrl::AddFolderItem(const QString& name) {
    auto item = std::make_unique<CFileItem>();
    item->kind = kKindFolder;
    item->imageIndex = kCellFolder;
    item->name = name;
    folderItems.push_back(std::move(item));
    return true;
}

void CFileListCtrl::ClearItems() {
    fileItems.clear();
    folderItems.clear();
}

int CFileListCtrl::InsertItems() {
    SetGroupView(false);
    // Folders come before files, and only files carry their place in fileItems. With two folders
    // and three files, row 2 has itemIndex 0 and the result is 5.
    for (const auto& item : folderItems) AddRow({item->name, {kKindFolder, {}}, kCellFolder, -1});
    for (std::size_t i = 0; i < fileItems.size(); ++i)
        AddRow({fileItems[i]->name, {kKindDesignFile, {}}, fileItems[i]->imageIndex, int(i)});
    return int(folderItems.size() + fileItems.size());
}

void CFileListCtrl::OpenRow(int row) {
    if (row < 0 || row >= rows.rowCount()) return;
    const CWaitCursor wait;
    // A copy, because SetSource clears the rows while the values are still in use.
    const tagListRow picked = rows.Row(row);
    if (sourceKind == KindPcRoot)
        SetSource(picked.data.kind, SourceFolder(picked.data.kind, picked.data.driveRoot), 0);
    else if (picked.data.kind == kKindFolder)
        SetSource(sourceKind, JoinFolderPath(currentPath, picked.text), depth + 1);
    else if (picked.data.kind == kKindDesignFile)
        ChooseFile(picked.text);
}

void CFileListCtrl::GoUp() {
    if (!IsLocalSource(sourceKind)) return;
    // At depth 0 the source's own folder is shown, so the step up leads to the list of sources and
    // not to the parent on disk.
    if (depth < 1) {
        SetSource(KindPcRoot, {}, 0);
        return;
    }
    if (!currentPath.contains(u'/')) return;
    SetSource(sourceKind, ParentFolderPath(currentPath), depth - 1);
}

bool CFileListCtrl::SourceDriveGone() const {
    // A mount point outlives its volume as an empty folder, so the folder alone proves nothing.
    const auto volume = sources.VolumeOf(currentPath);
    // The kind is compared because, once a volume is gone, its leftover folder can fall within
    // another volume with a shorter root.
    return !QFileInfo(currentPath).isDir() || !volume || volume->kind != sourceKind;
}

QString CFileListCtrl::TitleLine() const {
    if (!IsLocalSource(sourceKind)) return {};
    QString label = SourceLabel(sourceKind);
    if (IsDriveKind(sourceKind)) {
        const auto volume = sources.VolumeOf(currentPath);
        label = volume ? volume->displayName : QString();
    }
    // Only the levels opened below the source are asked for: at depth 2 the last two parts of the
    // path follow the label.
    return QStringLiteral("( %1 ) ").arg(label) + LastComponents(currentPath, depth).join(u'/');
}

void CFileListCtrl::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Return needs the current row itself to be selected, while Space is content with any
            // selection. After a fresh listing neither opens a row.
            if (current.isValid() && selectionModel()->isSelected(current)) OpenRow(current.row());
            break;
        case Qt::Key_Space:
            if (current.isValid() && selectionModel()->hasSelection()) OpenRow(current.row());
            break;
        case Qt::Key_Backspace:
            GoUp();
            break;
        default:
            break;
    }
    QListView::keyPressEvent(event);
}

void CFileListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The row is found before the base class handles the event, and opened last, since opening
    // replaces the rows.
    const QModelIndex hit = indexAt(event->position().toPoint());
    QListView::mouseDoubleClickEvent(event);
    if (hit.isValid()) OpenRow(hit.row());
}

}  // namespace tessel

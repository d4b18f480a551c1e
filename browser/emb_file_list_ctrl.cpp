/*
 * Lists folders and recognised design files, fills in thumbnails as they become ready and reads
 * the chosen file into memory. The base class drives a listing: it clears the items, adds entries
 * one by one, then calls LoadThumbnails and inserts the rows. Painting asks CellPicture, which
 * returns a made cell or requests it and notes the row, and ShowMadeCells later repaints the noted
 * rows. A row leads to its file through itemIndex, so row numbers and items are valid for one
 * listing only.
 */
#include "browser/emb_file_list_ctrl.h"

#include "browser/cell_pictures.h"
#include "browser/folder_dialog.h"
#include "browser/folder_paths.h"
#include "files/emb_file.h"
#include "gui_interfaces/ui_text.h"

#include <QFile>
#include <QFileInfo>

namespace tessel {
namespace {

constexpr int kDesignFolderTitleId = 10524;

}  // namespace

CEmbFileListCtrl::CEmbFileListCtrl(CBrowserSources& sources, QWidget* parent)
    : CFileListCtrl(sources, parent) {
    SetCellWidth(CellWidth(showInformation));
    thumbnails.SetOptions(largeImages, showInformation);
    connect(&thumbnails, &CThumbnailLoader::cellsMade, this, &CEmbFileListCtrl::ShowMadeCells);
    // Called here because virtual calls made in the base constructor would not reach the overrides
    // of this class.
    Refresh();
}

bool CEmbFileListCtrl::ChooseDesignFolder() {
    const QString titleText = UiText(kDesignFolderTitleId);
    const QString chosen = folderChooser ? folderChooser(titleText, designFolder)
                                         : CFolderDialog(titleText, designFolder, window()).path;
    // A cancelled dialog or a path that is no folder leaves designFolder as it was.
    if (chosen.isEmpty() || !QFileInfo(chosen).isDir()) return false;
    designFolder = chosen;
    return true;
}

bool CEmbFileListCtrl::AddFileItem(const QFileInfo& info) {
    // The type is judged from the name alone, so files of other kinds are dropped before the base
    // class looks at their size or time.
    if (CEmbFile::GetFileType(info.fileName().toStdString()) == CEmbFile::kNoType) return false;
    // Only the directory entry is read here, so that a large folder is listed at once; the file
    // itself is opened when its thumbnail is made, and its row shows the empty frame till then.
    return CFileListCtrl::AddFileItem(info);
}

tagThumbnailRequest CEmbFileListCtrl::RequestOf(const CFileItem& item) const {
    return {JoinFolderPath(currentPath, item.name), item.fileSize, item.modifiedMs};
}

void CEmbFileListCtrl::ClearItems() {
    CFileListCtrl::ClearItems();
    // These row numbers belong to the old listing; kept, they would point at unrelated rows of the
    // next one.
    rowsAwaitingCells.clear();
    // The cells of the folder listed before are not made any more.
    thumbnails.QueueFolder({});
}

void CEmbFileListCtrl::ShowMadeCells() {
    for (auto row = rowsAwaitingCells.begin(); row != rowsAwaitingCells.end();) {
        if (!IsCellMade(*row)) {
            ++row;
            continue;
        }
        viewport()->update(visualRect(model()->index(*row, 0)));
        // erase returns the following entry, so the iterator is stepped by hand only for rows that
        // still wait.
        row = rowsAwaitingCells.erase(row);
    }
}

int CEmbFileListCtrl::LoadThumbnails() {
    // The display flags are taken over here, before the rows go in, so the grid and the thumbnails
    // of one listing use the same width.
    SetCellWidth(CellWidth(showInformation));
    thumbnails.SetOptions(largeImages, showInformation);
    std::vector<tagThumbnailRequest> requests;
    if (IsLocalSource(sourceKind))
        for (const auto& item : fileItems) requests.push_back(RequestOf(*item));
    thumbnails.QueueFolder(requests);
    return int(fileItems.size());
}

QImage CEmbFileListCtrl::CellPicture(int row) {
    const tagListRow& listed = Rows().Row(row);
    // Folders and sources carry itemIndex -1 and get their fixed picture from the base class.
    if (listed.itemIndex < 0 || std::size_t(listed.itemIndex) >= fileItems.size())
        return CFileListCtrl::CellPicture(row);
    const tagThumbnailRequest request = RequestOf(*fileItems[std::size_t(listed.itemIndex)]);
    if (const QImage* cell = thumbnails.Cell(request)) return *cell;
    thumbnails.RequestVisible(request);
    // A set, so a row painted several times while it waits is noted once.
    rowsAwaitingCells.insert(row);
    return StripCellPicture(kCellEmptyFrame, CurrentCellWidth());
}

void CEmbFileListCtrl::showEvent(QShowEvent* event) {
    CFileListCtrl::showEvent(event);
    // Mostly at the root of the sources: the folder opened next finds the threads ready.
    thumbnails.PrepareThreads();
}

bool CEmbFileListCtrl::IsCellMade(int row) const {
    const tagListRow& listed = Rows().Row(row);
    if (listed.itemIndex < 0 || std::size_t(listed.itemIndex) >= fileItems.size()) return true;
    return thumbnails.Cell(RequestOf(*fileItems[std::size_t(listed.itemIndex)])) != nullptr;
}

// The three fixed sources come first with an empty root, as SourceFolder looks up their folder
// when the row is opened; volumes carry their root in the row. With two volumes the result is 5.
int CEmbFileListCtrl::InsertRootItems() {
    SetGroupView(true);
    AddRow({SourceLabel(KindDesktop), {KindDesktop, {}}, kCellDesktop, -1});
    AddRow({SourceLabel(KindDocuments), {KindDocuments, {}}, kCellDocuments, -1});
    AddRow({SourceLabel(KindDesignFolder), {KindDesignFolder, {}}, kCellFolder, -1});
    int count = 3;
    for (const tagVolume& volume : Sources().Volumes()) {
        const int picture = volume.kind == KindCdDrive          ? kCellCdDrive
                            : volume.kind == KindRemovableDrive ? kCellRemovableDrive
                                                                : kCellFixedDrive;
        AddRow({volume.displayName, {volume.kind, volume.rootPath}, picture, -1});
        ++count;
    }
    return count;
}

QString CEmbFileListCtrl::ChosenPath() const {
    return chosenName.isEmpty() ? QString() : JoinFolderPath(chosenFolder, chosenName);
}

void CEmbFileListCtrl::ChooseFile(const QString& name) {
    // Cleared before anything can fail, so the content of an earlier choice is never left beside a
    // new name. If the file can't be opened or is empty, the name stays, the data is empty and
    // designChosen is not sent.
    chosenName.clear();
    chosenFolder.clear();
    chosenData.clear();
    if (name.isEmpty()) return;
    chosenName = name;
    if (!IsLocalSource(sourceKind)) return;
    QFile file(JoinFolderPath(currentPath, name));
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) return;
    chosenFolder = currentPath;
    chosenData.assign(bytes.begin(), bytes.end());
    emit designChosen();
}

}  // namespace tessel

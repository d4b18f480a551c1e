// The list of the design browser: the sources at its root, the folder being listed, going down
// into folders and back up, the order of the rows and the keys.
#pragma once

#include "browser/browser_sources.h"
#include "browser/file_item.h"
#include "browser/file_list_model.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QListView>
#include <QPointer>
#include <QTimer>

class QFileInfo;
class QLabel;

namespace tessel {

class CFileCellDelegate;
class CFolderReading;
class CFolderTreeCtrl;

class CFileListCtrl : public QListView {
    Q_OBJECT

public:
    // The sources must outlive the list.
    explicit CFileListCtrl(CBrowserSources& sources, QWidget* parent = nullptr);
    ~CFileListCtrl() override;

    virtual bool ChooseDesignFolder() { return false; }
    // A large folder is read over several turns of the event loop; its rows appear once it is
    // read to its end, and refreshed() says so.
    virtual void Refresh();
    // A negative kind is refused; an empty path lists nothing (or asks for the design folder).
    virtual bool SetSource(int kind, const QString& path, int depth);
    virtual void GoUp();
    // The plain list takes every file that can be opened. The entry is the folder listing's,
    // which already holds what the list shows of the file.
    virtual bool AddFileItem(const QFileInfo& entry);
    virtual bool AddFolderItem(const QString& name);
    virtual void ClearItems();
    virtual int LoadThumbnails() { return 0; }
    virtual int InsertItems();
    virtual int InsertRootItems() { return 0; }
    virtual void ChooseFile(const QString& /*name*/) {}

    // The folder a root row of this kind lists.
    QString SourceFolder(int kind, const QString& driveRoot) const;
    // Double-click, Enter and Space.
    void OpenRow(int row);
    // A CD or removable drive source whose volume has left.
    bool SourceDriveGone() const;
    // The line the screen draws above the list.
    QString TitleLine() const;
    // The folder is still being read; its rows are not in yet.
    bool IsListing() const { return reading != nullptr; }
    // The next refresh of this folder ends at about the same relative place in the list, for
    // cells that change size. Going to another source forgets it.
    void KeepRelativePlace();

    const CFileListModel& Rows() const { return rows; }
    const std::vector<std::unique_ptr<CFileItem>>& FileItems() const { return fileItems; }
    const std::vector<std::unique_ptr<CFileItem>>& FolderItems() const { return folderItems; }
    CBrowserSources& Sources() const { return sources; }

    // Cleared by itself when the tree goes, as the tree's link to the list is.
    QPointer<CFolderTreeCtrl> treeLink;
    std::int32_t sourceKind = KindPcRoot;
    std::int32_t depth = 0;
    QString currentPath;
    QString designFolder;

signals:
    // The rows of the source were cleared to be gathered again; the title line may have changed.
    void listingBegun();
    // The rows were gathered again.
    void refreshed();

protected:
    // The picture of a row's cell; the plain list shows the fixed pictures only.
    virtual QImage CellPicture(int row);
    // The cell width changed: the delegate and the grid follow.
    void SetCellWidth(int width);
    // Rows are added before the list sorts and shows them.
    void AddRow(tagListRow row) { pendingRows.push_back(std::move(row)); }
    // The root shows its rows under the heading "PC".
    void SetGroupView(bool on);
    int CurrentCellWidth() const { return cellWidth; }

    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    std::vector<std::unique_ptr<CFileItem>> fileItems;
    std::vector<std::unique_ptr<CFileItem>> folderItems;

private:
    // One step of reading the folder; the rows go in once it is read to its end.
    void ReadFolderStep();
    void InsertRows();

    std::unique_ptr<CFolderReading> reading;
    QTimer nextReadingStep;
    // The vertical scroll position over its range, to go back to after the refresh.
    std::optional<double> placeToKeep;

    CBrowserSources& sources;
    CFileListModel rows;
    std::vector<tagListRow> pendingRows;
    CFileCellDelegate* delegate = nullptr;
    QLabel* groupHeading = nullptr;
    int cellWidth = 0;
};

}  // namespace tessel

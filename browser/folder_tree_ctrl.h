// The folder tree beside the design browser: "PC" with the sources below it, subfolders read
// when a node opens, and the tree and the list following each other.
#pragma once

#include "browser/browser_sources.h"

#include <QPointer>
#include <QTreeWidget>

namespace tessel {

class CFileListCtrl;

class CFolderTreeCtrl : public QTreeWidget {
    Q_OBJECT

public:
    // The sources must outlive the tree.
    explicit CFolderTreeCtrl(CBrowserSources& sources, QWidget* parent = nullptr);

    // The picture of a node kind; none in the plain tree.
    virtual int GetImageIndex(int /*kind*/) const { return -1; }

    // Makes the tree follow the list; false when the folder has no node.
    bool SelectSource(int kind, const QString& path, int depth);
    // Drive nodes of volumes that left are removed, new ones appended after the others.
    void RefreshDrives();
    // The folder a node stands for and how far below its source it lies.
    int GetItemPath(const QTreeWidgetItem* node, int* kind, QString* path) const;
    // Reads the node's subfolders; children whose set did not change are kept, and with them
    // everything opened below.
    void PopulateChildren(QTreeWidgetItem* node);

    static int KindOf(const QTreeWidgetItem* node);
    static QString DriveRootOf(const QTreeWidgetItem* node);

    QTreeWidgetItem* rootItem = nullptr;
    QPointer<CFileListCtrl> listLink;
    bool syncing = false;

protected:
    // The nodes a derived tree starts with; ends with "PC" opened and selected.
    void BuildTree(const std::vector<std::pair<int, QString>>& sourceNodes);
    QTreeWidgetItem* AddSourceNode(int kind, const QString& text, const QString& driveRoot);
    QTreeWidgetItem* AddFolderNode(QTreeWidgetItem* parent, const QString& name);
    // The picture of index in the node pictures.
    virtual QIcon NodePicture(int /*index*/) const { return {}; }

    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnExpanded(QTreeWidgetItem* node);
    void OnCurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void FillFolderChildren(QTreeWidgetItem* node, const QString& path);
    void OpenNode(QTreeWidgetItem* node);
    void SetNodeData(QTreeWidgetItem* node, int kind, const QString& driveRoot);

    CBrowserSources& sources;
};

}  // namespace tessel

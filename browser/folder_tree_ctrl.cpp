/*
 * Shows the sources and their folders as a tree whose children are read from disk when a node
 * opens. A node stores just its kind and drive root; its path is worked out by walking up to the
 * source. Choosing a node sends the folder to the linked list, and SelectSource brings the tree to
 * a folder the other way round. Both directions share the syncing flag, which keeps one from
 * setting off the other. BuildTree has to run first, since RefreshDrives and SelectSource do
 * nothing without a root node.
 */
#include "browser/folder_tree_ctrl.h"

#include "browser/file_list_ctrl.h"
#include "browser/folder_paths.h"
#include "browser/wait_cursor.h"

#include <QDir>
#include <QMouseEvent>
#include <QSet>

namespace tessel {
namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kDriveRootRole = Qt::UserRole + 1;
constexpr int kFolderPicture = 3;

// Folders that the tree shows: not hidden, not "." or "..".
QStringList VisibleSubfolders(const QString& path) {
    // QDir takes an empty path for the current directory, whose folders would then appear under a
    // source that has none.
    if (path.isEmpty()) return {};
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
}

bool HasVisibleSubfolder(const QString& path) {
    return !QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort).isEmpty();
}

// Sets a flag for the length of a scope and puts back what it was.
class CFlagScope {
public:
    // Restoring the saved value instead of false lets scopes nest: when SelectSource opens its
    // target, the scope in FillFolderChildren ends without clearing the outer one.
    explicit CFlagScope(bool& flag) : flag(flag), saved(flag) { flag = true; }
    ~CFlagScope() { flag = saved; }
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;

private:
    bool& flag;
    bool saved;
};

}  // namespace

CFolderTreeCtrl::CFolderTreeCtrl(CBrowserSources& sources, QWidget* parent)
    : QTreeWidget(parent), sources(sources) {
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemExpanded, this, &CFolderTreeCtrl::OnExpanded);
    connect(this, &QTreeWidget::currentItemChanged, this, &CFolderTreeCtrl::OnCurrentChanged);
}

// A null node gives 0, the same number as kKindFolder, so a caller that must tell them apart tests
// the pointer too.
int CFolderTreeCtrl::KindOf(const QTreeWidgetItem* node) {
    return node ? node->data(0, kKindRole).toInt() : 0;
}

QString CFolderTreeCtrl::DriveRootOf(const QTreeWidgetItem* node) {
    return node ? node->data(0, kDriveRootRole).toString() : QString();
}

// The icon comes from two virtual methods. Called from this class's constructor they would reach
// the plain versions, so BuildTree belongs in the derived class.
void CFolderTreeCtrl::SetNodeData(QTreeWidgetItem* node, int kind, const QString& driveRoot) {
    node->setData(0, kKindRole, kind);
    node->setData(0, kDriveRootRole, driveRoot);
    node->setIcon(0, NodePicture(GetImageIndex(kind)));
}

void CFolderTreeCtrl::BuildTree(const std::vector<std::pair<int, QString>>& sourceNodes) {
    const CFlagScope quiet(syncing);
    // This deletes the old root as well; rootItem is stale until the next statement replaces it.
    clear();
    rootItem = new QTreeWidgetItem(this, QStringList(SourceLabel(KindPcRoot)));
    QFont bold = rootItem->font(0);
    bold.setBold(true);
    rootItem->setFont(0, bold);
    SetNodeData(rootItem, KindPcRoot, {});
    for (const auto& [kind, text] : sourceNodes) AddSourceNode(kind, text, {});
    // Opening "PC" adds the drives.
    rootItem->setExpanded(true);
    setCurrentItem(rootItem);
}

QTreeWidgetItem* CFolderTreeCtrl::AddSourceNode(int kind, const QString& text,
                                                const QString& driveRoot) {
    auto* node = new QTreeWidgetItem(rootItem, QStringList(text));
    SetNodeData(node, kind, driveRoot);
    // Nothing has been read below the source yet, so the expand button is shown unconditionally.
    // PopulateChildren takes it away from a design folder that has no path.
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

QTreeWidgetItem* CFolderTreeCtrl::AddFolderNode(QTreeWidgetItem* parent, const QString& name) {
    auto* node = new QTreeWidgetItem(parent, QStringList(name));
    SetNodeData(node, kKindFolder, {});
    return node;
}

void CFolderTreeCtrl::RefreshDrives() {
    if (!rootItem) return;
    setUpdatesEnabled(false);
    // Deleting the drive node that is selected, or that holds the selection, moves the selection;
    // the list must not follow that.
    const CFlagScope quiet(syncing);
    QSet<QString> present;
    // Runs backwards because deleting a node shifts the ones after it down by one.
    for (int i = rootItem->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* node = rootItem->child(i);
        if (!IsDriveKind(KindOf(node))) continue;
        // A volume without its medium is not mounted, and so counts as gone.
        if (sources.VolumeAt(DriveRootOf(node)))
            present.insert(DriveRootOf(node));
        else
            delete node;
    }
    for (const tagVolume& volume : sources.Volumes())
        if (!present.contains(volume.rootPath))
            AddSourceNode(volume.kind, volume.displayName, volume.rootPath);
    setUpdatesEnabled(true);
}

// Recurses up to the source node, then appends one name per level on the way back. For "b" inside
// "a" below a source at "/home/u", it gives the source's kind, "/home/u/a/b" and 2.
int CFolderTreeCtrl::GetItemPath(const QTreeWidgetItem* node, int* kind, QString* path) const {
    const int nodeKind = KindOf(node);
    if (nodeKind == kKindFolder && node && node->parent()) {
        const int depth = GetItemPath(node->parent(), kind, path);
        // With no source folder to build on, the first name becomes the whole path and is not
        // counted: "a" has depth 0 and "b" below it is "a/b" with depth 1.
        if (path->isEmpty()) {
            *path = node->text(0);
            return depth;
        }
        *path = JoinFolderPath(*path, node->text(0));
        return depth + 1;
    }
    *kind = nodeKind;
    *path = listLink ? listLink->SourceFolder(nodeKind, DriveRootOf(node)) : QString();
    return 0;
}

void CFolderTreeCtrl::PopulateChildren(QTreeWidgetItem* node) {
    int kind = 0;
    QString path;
    GetItemPath(node, &kind, &path);
    // This is the kind of the source above the node, not the node's own, so folders at any depth
    // pass. The "PC" node stops here; RefreshDrives fills it.
    if (!IsLocalSource(kind)) return;
    if (kind == KindDesignFolder && path.isEmpty()) {
        node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
        return;
    }
    setUpdatesEnabled(false);
    FillFolderChildren(node, path);
    node->sortChildren(0, Qt::AscendingOrder);
    // Children that were kept are checked too, since their own subfolders may have come or gone.
    // This costs one directory listing per child.
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem* child = node->child(i);
        const auto policy = HasVisibleSubfolder(JoinFolderPath(path, child->text(0)))
                                ? QTreeWidgetItem::ShowIndicator
                                : QTreeWidgetItem::DontShowIndicator;
        if (child->childIndicatorPolicy() != policy) child->setChildIndicatorPolicy(policy);
    }
    setUpdatesEnabled(true);
}

void CFolderTreeCtrl::FillFolderChildren(QTreeWidgetItem* node, const QString& path) {
    const QStringList names = VisibleSubfolders(path);
    // Equal counts and every child found among the names prove the sets equal, because names
    // within a folder are unique. Order is left out, as the listing is unsorted.
    bool same = node->childCount() == names.size();
    for (int i = 0; same && i < node->childCount(); ++i)
        same = names.contains(node->child(i)->text(0), Qt::CaseSensitive);
    if (same) return;
    // Deleting the selected node moves the selection; the list stays where it is.
    const CFlagScope quiet(syncing);
    qDeleteAll(node->takeChildren());
    for (const QString& name : names) AddFolderNode(node, name);
}

void CFolderTreeCtrl::OnExpanded(QTreeWidgetItem* node) {
    if (node == rootItem) {
        RefreshDrives();
        return;
    }
    // An ordinary opening reads the disk again even when the node is filled, so changes show up.
    // While syncing is set, a filled node opens as it stands.
    if (node->childCount() > 0 && syncing) return;
    PopulateChildren(node);
}

void CFolderTreeCtrl::OpenNode(QTreeWidgetItem* node) {
    if (!node->isExpanded()) node->setExpanded(true);
}

void CFolderTreeCtrl::OnCurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    // The first selection is the tree's own, made before anyone chose anything.
    if (syncing || !previous || !current || !listLink) return;
    // Held while the list changes its source: a call to SelectSource in the meantime returns false
    // and leaves the user's choice alone.
    const CFlagScope quiet(syncing);
    int kind = 0;
    QString path;
    const int depth = GetItemPath(current, &kind, &path);
    if (kind > 0) {
        const CWaitCursor wait;
        listLink->SetSource(kind, path, depth);
    }
}

bool CFolderTreeCtrl::SelectSource(int kind, const QString& path, int depth) {
    if (syncing || kind < 1 || kind > KindRemovableDrive || !rootItem) return false;
    QTreeWidgetItem* current = rootItem;
    // "PC" has no folder of its own, so path and depth play no part here.
    if (KindOf(rootItem) == kind) {
        const CFlagScope quiet(syncing);
        setCurrentItem(rootItem);
        scrollToItem(rootItem);
        return true;
    }
    // The node of the source; of two volumes that hold the path, the one with the longer root.
    QTreeWidgetItem* source = nullptr;
    for (int i = 0; i < rootItem->childCount(); ++i) {
        QTreeWidgetItem* child = rootItem->child(i);
        const QString root = DriveRootOf(child);
        // Sources other than drives carry no root and match by kind alone; a drive must also have
        // a root that path begins with.
        if (KindOf(child) != kind || !(root.isEmpty() || path.startsWith(root))) continue;
        if (!source || root.size() > DriveRootOf(source).size()) source = child;
    }
    if (!source) return false;
    current = source;

    setUpdatesEnabled(false);
    bool found = true;
    if (!path.isEmpty() && depth >= 1) {
        // For "/home/u/a/b" with depth 2 the names are "a" and "b": the source is opened and
        // searched for "a", then "a" is opened and searched for "b". Opening comes first because
        // children do not exist before it. A node already open is searched as it is.
        for (const QString& component : LastComponents(path, depth)) {
            OpenNode(current);
            found = false;
            for (int i = 0; i < current->childCount() && !found; ++i) {
                if (current->child(i)->text(0).compare(component, Qt::CaseInsensitive) == 0) {
                    current = current->child(i);
                    found = true;
                }
            }
            // A missing folder ends the walk with the selection unchanged, though nodes opened on
            // the way stay open.
            if (!found) break;
        }
    }
    if (found) {
        // Set just for the selection, so that OnCurrentChanged does not send the folder back to
        // the list. The walk above runs without it, which lets OnExpanded read closed nodes
        // afresh.
        const CFlagScope quiet(syncing);
        setCurrentItem(current);
        // OnExpanded fills a childless node even while syncing is set.
        if (current->childCount() == 0) OpenNode(current);
        scrollToItem(current);
    }
    setUpdatesEnabled(true);
    return found;
}

void CFolderTreeCtrl::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    QTreeWidgetItem* node = itemAt(at);
    // Left of the node's text lie the lines and the expand button.
    const bool onText = node && at.x() >= visualItemRect(node).left();
    if (!onText) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    // A right press moves the selection, and with it the list, but neither opens nor closes the
    // node.
    if (event->button() == Qt::RightButton) {
        setCurrentItem(node);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    // Selecting comes before opening, so the list is given the folder first. A press on the node
    // already selected just toggles it.
    if (node != currentItem()) {
        setCurrentItem(node);
        node->setExpanded(true);
        scrollToItem(node);
    } else {
        node->setExpanded(!node->isExpanded());
    }
}

}  // namespace tessel

// The folder tree: its nodes under "PC", subfolders kept while unchanged and rebuilt when the
// disk changed, hidden folders left out, and the tree and the list following each other.
#include "browser/emb_folder_tree_ctrl.h"

#include "browser/emb_file_list_ctrl.h"
#include "tests/browser/browser_fixture.h"

#include <QTest>

namespace tessel {
namespace {

// Takes the direct children only, in the order shown. Comparing the whole list therefore also
// catches a wrong order and a node too many.
QStringList ChildTexts(const QTreeWidgetItem* node) {
    QStringList texts;
    for (int i = 0; i < node->childCount(); ++i) texts << node->child(i)->text(0);
    return texts;
}

// Looks at direct children only and gives nullptr when none has exactly this text. A node gets its
// children when it is opened, so expand it before looking below it.
QTreeWidgetItem* Child(QTreeWidgetItem* node, const QString& text) {
    for (int i = 0; i < node->childCount(); ++i)
        if (node->child(i)->text(0) == text) return node->child(i);
    return nullptr;
}

// A list and a tree linked as the screen links them.
struct tagLinked {
    // Each control is given the address of the other, so the links are set in the body, when both
    // members exist. Until then neither can send the other anywhere.
    explicit tagLinked(test::CBrowserFixture& fixture)
        : list(fixture.sources), tree(fixture.sources) {
        tree.listLink = &list;
        list.treeLink = &tree;
    }
    CEmbFileListCtrl list;
    CEmbFolderTreeCtrl tree;
};

}  // namespace

class TestFolderTree : public QObject {
    Q_OBJECT

private slots:
    void sourcesUnderPcAndNewVolumesLast() {
        test::CBrowserFixture fixture;
        // This volume is there before the tree is built, so it belongs to the starting nodes; the
        // stick added further down arrives through RefreshDrives.
        fixture.AddVolume(QStringLiteral("vol_b"), KindFixedDrive, QStringLiteral("Data"));
        CEmbFolderTreeCtrl tree(fixture.sources);
        QCOMPARE(tree.rootItem->text(0), QStringLiteral("PC"));
        QVERIFY(tree.rootItem->font(0).bold());
        QCOMPARE(tree.currentItem(), tree.rootItem);
        QCOMPARE(ChildTexts(tree.rootItem),
                 QStringList({"Desktop", "Documents", "Design Folder", "Data"}));

        // A stick whose root sorts first still comes after the nodes already there.
        fixture.AddVolume(QStringLiteral("vol_a"), KindRemovableDrive, QStringLiteral("STICK"));
        tree.RefreshDrives();
        QCOMPARE(ChildTexts(tree.rootItem),
                 QStringList({"Desktop", "Documents", "Design Folder", "Data", "STICK"}));
        // Takes out "Data", the volume added first. The refresh has to remove its node from the
        // middle and leave the others in their order.
        fixture.volumes.erase(fixture.volumes.begin());
        tree.RefreshDrives();
        QCOMPARE(ChildTexts(tree.rootItem),
                 QStringList({"Desktop", "Documents", "Design Folder", "STICK"}));
    }

    // The drives there at the start are in the order of their roots, whatever the system lists
    // first and whatever their names.
    void drivesAtTheStartInTheOrderOfTheirRoots() {
        // Added as b, c, a, the volumes must come out as a, b, c, that is Zulu, Alpha, Beta.
        // Sorting by name would give Alpha, Beta, Zulu, so the names tell the two orders apart.
        test::CBrowserFixture fixture;
        fixture.AddVolume(QStringLiteral("vol_b"), KindFixedDrive, QStringLiteral("Alpha"));
        fixture.AddVolume(QStringLiteral("vol_c"), KindCdDrive, QStringLiteral("Beta"));
        fixture.AddVolume(QStringLiteral("vol_a"), KindRemovableDrive, QStringLiteral("Zulu"));
        CEmbFolderTreeCtrl tree(fixture.sources);
        QCOMPARE(ChildTexts(tree.rootItem),
                 QStringList({"Desktop", "Documents", "Design Folder", "Zulu", "Alpha", "Beta"}));
    }

    void reopeningKeepsOrRebuildsChildren() {
        test::CBrowserFixture fixture;
        fixture.MakeFolder(QStringLiteral("Documents/Quilts/Spring"));
        fixture.MakeFolder(QStringLiteral("Documents/Borders"));
        fixture.MakeFolder(QStringLiteral("Documents/.cache"));
        tagLinked linked(fixture);
        QTreeWidgetItem* documents = Child(linked.tree.rootItem, QStringLiteral("Documents"));
        documents->setExpanded(true);
        // Hidden folders never appear in the tree.
        QCOMPARE(ChildTexts(documents), QStringList({"Borders", "Quilts"}));
        QTreeWidgetItem* quilts = Child(documents, QStringLiteral("Quilts"));
        // Quilts is still closed here, so the arrow cannot come from child nodes; it shows that
        // there is a subfolder on the disk. Borders has none and gets no arrow.
        QCOMPARE(quilts->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
        QCOMPARE(Child(documents, QStringLiteral("Borders"))->childIndicatorPolicy(),
                 QTreeWidgetItem::DontShowIndicator);
        quilts->setExpanded(true);
        QTreeWidgetItem* spring = Child(quilts, QStringLiteral("Spring"));
        QVERIFY(spring);

        documents->setExpanded(false);
        documents->setExpanded(true);
        // Compares node addresses, not texts: the same objects must still be there, and Spring
        // below them, so what was opened deeper down outlives closing and reopening.
        QCOMPARE(Child(documents, QStringLiteral("Quilts")), quilts);
        QCOMPARE(Child(quilts, QStringLiteral("Spring")), spring);

        // The new folder is made while Documents is open; closing and opening it makes the tree
        // look at the disk again. The nodes held in quilts and spring belong to the time before,
        // so Quilts is looked up anew afterwards.
        fixture.MakeFolder(QStringLiteral("Documents/Autumn"));
        documents->setExpanded(false);
        documents->setExpanded(true);
        QCOMPARE(ChildTexts(documents), QStringList({"Autumn", "Borders", "Quilts"}));
        // Rebuilt: what was opened below is gone.
        QCOMPARE(Child(documents, QStringLiteral("Quilts"))->childCount(), 0);
    }

    void selectingNodesListsTheirFolders() {
        test::CBrowserFixture fixture;
        fixture.MakeFolder(QStringLiteral("Desktop/a/b/c"));
        const tagVolume stick =
            fixture.AddVolume(QStringLiteral("stick"), KindRemovableDrive, QStringLiteral("STICK"));
        tagLinked linked(fixture);
        CFolderTreeCtrl& tree = linked.tree;

        QTreeWidgetItem* desktop = Child(tree.rootItem, QStringLiteral("Desktop"));
        // Opened level by level, because each lookup below needs the children that the expansion
        // before it has filled in.
        desktop->setExpanded(true);
        Child(desktop, "a")->setExpanded(true);
        Child(Child(desktop, "a"), "b")->setExpanded(true);
        tree.setCurrentItem(Child(Child(Child(desktop, "a"), "b"), "c"));
        QCOMPARE(linked.list.currentPath, fixture.Path("Desktop/a/b/c"));
        // The depth counts folders below the source, not below the root of the disk: a, b and c
        // under Desktop make 3.
        QCOMPARE(linked.list.depth, 3);

        tree.setCurrentItem(Child(tree.rootItem, QStringLiteral("STICK")));
        QCOMPARE(linked.list.sourceKind, int(KindRemovableDrive));
        QCOMPARE(linked.list.currentPath, stick.rootPath);

        tree.setCurrentItem(tree.rootItem);
        QCOMPARE(linked.list.sourceKind, int(KindPcRoot));
    }

    void clicksSelectOpenAndToggle() {
        test::CBrowserFixture fixture;
        fixture.MakeFolder(QStringLiteral("Desktop/Quilts"));
        tagLinked linked(fixture);
        CFolderTreeCtrl& tree = linked.tree;
        tree.resize(300, 400);
        tree.show();
        QTreeWidgetItem* desktop = Child(tree.rootItem, QStringLiteral("Desktop"));
        // The row has a usable rectangle only once the tree has a size and is shown. The rectangle
        // is in viewport coordinates, which is why the clicks go to the viewport and not to the
        // tree itself.
        const QPoint onText = tree.visualItemRect(desktop).center();

        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, onText);
        QCOMPARE(tree.currentItem(), desktop);
        QVERIFY(desktop->isExpanded());
        QCOMPARE(linked.list.currentPath, fixture.Path("Desktop"));
        // The same spot again: the node is current already, so this click only closes it.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, onText);
        QVERIFY(!desktop->isExpanded());

        QTreeWidgetItem* documents = Child(tree.rootItem, QStringLiteral("Documents"));
        // The rectangle is asked for at this moment, since opening and closing Desktop moves the
        // rows below it. The right button must select the node and lead the list there as the left
        // one does.
        QTest::mouseClick(tree.viewport(), Qt::RightButton, {},
                          tree.visualItemRect(documents).center());
        QCOMPARE(linked.list.currentPath, fixture.Path("Documents"));
    }

    void firstSelectionLeavesTheList() {
        test::CBrowserFixture fixture;
        CEmbFileListCtrl list(fixture.sources);
        list.SetSource(KindDesktop, fixture.Path("Desktop"), 0);
        CEmbFolderTreeCtrl tree(fixture.sources);
        tree.listLink = &list;
        // A new tree has its root selected already. Emptying it brings back the state without a
        // current item, and rootItem is reset because clear() deletes the node it points to.
        tree.clear();
        tree.rootItem = nullptr;
        auto* only = new QTreeWidgetItem(&tree, QStringList(QStringLiteral("PC")));
        // The node carries its source kind under Qt::UserRole. It says KindPcRoot while the list
        // stands on the desktop, so a list that followed this first selection would show a
        // different kind.
        only->setData(0, Qt::UserRole, int(KindPcRoot));
        tree.setCurrentItem(only);
        QCOMPARE(list.sourceKind, int(KindDesktop));
    }

    void treeFollowsTheListIgnoringCase() {
        test::CBrowserFixture fixture;
        fixture.MakeFolder(QStringLiteral("Documents/Quilts/Spring"));
        tagLinked linked(fixture);
        // The list goes to a folder spelled with other letter cases than on disk.
        linked.list.SetSource(KindDocuments, fixture.Path("Documents/QUILTS/spring"), 2);
        QTreeWidgetItem* selected = linked.tree.currentItem();
        QVERIFY(selected);
        QCOMPARE(selected->text(0), QStringLiteral("Spring"));
        QCOMPARE(selected->parent()->text(0), QStringLiteral("Quilts"));
        // Following the list does not send the list anywhere else.
        QCOMPARE(linked.list.currentPath, fixture.Path("Documents/QUILTS/spring"));

        // A folder that is not on the disk gives false, and the selection stays on Spring instead
        // of stopping at Documents, the part of the path that does exist.
        QVERIFY(!linked.tree.SelectSource(KindDocuments, fixture.Path("Documents/Nowhere"), 1));
        QCOMPARE(linked.tree.currentItem(), selected);
    }
};

// The controls are widgets, so a QApplication must exist before this is called.
int RunFolderTreeTests(int argc, char** argv) {
    TestFolderTree test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "folder_tree_test.moc"

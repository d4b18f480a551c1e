// The design select screen: the design folder of the document's hoop read on entering and
// written on leaving only when it changed, leaving with a chosen design, and the "Information"
// toggle that changes the cells and keeps the place in the list.
#include "browser/emb_select_view.h"

#include "browser/emb_file_list_ctrl.h"
#include "document/memory_settings_store.h"
#include "document/settings.h"
#include "tests/browser/browser_fixture.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace tessel {
namespace {

// A select screen with its own settings store. The two callbacks only record how the screen was
// left: with a design, its path and byte count, or without one, counted in leftWithout. They hold
// the address of this object, so it has to stay where it was built.
struct tagScreen {
    explicit tagScreen(test::CBrowserFixture& fixture, int hoop = 31)
        : view(store, fixture.sources,
               {[hoop] { return hoop; },
                [this](const QString& path, const std::vector<std::uint8_t>& data) {
                    leftWith = path;
                    leftBytes = data.size();
                },
                [this] { ++leftWithout; }}) {
        // Only the user's key is made here, before the view first runs. A test that wants
        // machine-wide settings creates that key itself.
        store.CreateKey(SettingsHive::kCurrentUser, kSettingsKey, nullptr);
        view.OnInitialUpdate();
    }

    // Reads the user's settings alone and gives no value when there is none, so a machine-wide
    // folder does not pass for one that was written for the user.
    std::optional<std::string> Stored(std::string_view name) const {
        return store.ReadString(SettingsHive::kCurrentUser, kSettingsKey, name);
    }

    // Stands before the view, because members are built in the order of their declaration and the
    // view's constructor takes the store.
    CMemorySettingsStore store;
    CEmbSelectView view;
    QString leftWith;
    std::size_t leftBytes = 0;
    int leftWithout = 0;
};

// Gives -1 when no row has this text, which the test of removed volumes uses to show that a row is
// gone.
int RowOf(const CFileListCtrl& list, const QString& text) {
    for (int i = 0; i < list.Rows().rowCount(); ++i)
        if (list.Rows().Row(i).text == text) return i;
    return -1;
}

}  // namespace

class TestSelectView : public QObject {
    Q_OBJECT

private slots:
    void designFolderWrittenOnlyWhenChanged_data() {
        QTest::addColumn<int>("hoop");
        QTest::addColumn<QString>("valueName");
        QTest::newRow("hoop 31") << 31 << "DesignFolder";
        QTest::newRow("hoop 43") << 43 << "DesignFolder(180x180)";
    }
    void designFolderWrittenOnlyWhenChanged() {
        QFETCH(int, hoop);
        QFETCH(QString, valueName);
        const std::string name = valueName.toStdString();
        test::CBrowserFixture fixture;
        const QString first = fixture.MakeFolder(QStringLiteral("First"));
        const QString second = fixture.MakeFolder(QStringLiteral("Second"));
        tagScreen screen(fixture, hoop);
        // The name follows from the hoop and is known before the screen is entered for the first
        // time.
        QCOMPARE(screen.view.folderValueName, name);

        // A folder chosen in the dialog is written on leaving by "Exit".
        screen.view.PrepareSelectScreen();
        CEmbFileListCtrl& list = screen.view.List();
        // Takes the place of the dialog and answers with the folder First whatever it is passed.
        // Opening the "Design Folder" row then makes that the design folder.
        list.SetFolderChooser([&](const QString&, const QString&) { return first; });
        list.OpenRow(RowOf(list, QStringLiteral("Design Folder")));
        QVERIFY(screen.view.OnCommand(ID_SELECT_CLOSE));
        QCOMPARE(screen.leftWithout, 1);
        QCOMPARE(screen.Stored(name), first.toStdString());

        // Unchanged, nothing is written: a value put there meanwhile stays.
        screen.view.PrepareSelectScreen();
        // Entering again reads back what leaving has written, so the list starts in First.
        QCOMPARE(list.currentPath, first);
        // Written behind the view's back. If leaving wrote every time, it would put First over
        // this value and the last comparison would fail.
        screen.store.WriteString(SettingsHive::kCurrentUser, kSettingsKey, name,
                                 second.toStdString());
        screen.view.OnCommand(ID_SELECT_CLOSE);
        QCOMPARE(screen.Stored(name), second.toStdString());
    }

    void machineWideFolderGoesToTheUser() {
        test::CBrowserFixture fixture;
        const QString folder = fixture.MakeFolder(QStringLiteral("Shared designs"));
        tagScreen screen(fixture);
        screen.store.CreateKey(SettingsHive::kLocalMachine, kSettingsKey, nullptr);
        screen.store.WriteString(SettingsHive::kLocalMachine, kSettingsKey, kDesignFolderValue,
                                 folder.toStdString());
        screen.view.PrepareSelectScreen();
        QCOMPARE(screen.view.List().designFolder, folder);
        // Nobody chose a folder here and the user has no value yet. Leaving still writes the
        // folder found machine-wide, this time to the user's own key.
        screen.view.OnCommand(ID_SELECT_CLOSE);
        QCOMPARE(screen.Stored(kDesignFolderValue), folder.toStdString());
    }

    void chosenDesignLeavesTheScreen() {
        test::CBrowserFixture fixture;
        const QString design = fixture.WriteDesign(QStringLiteral("Desktop/star.qst"), 90, 40);
        tagScreen screen(fixture);
        screen.view.PrepareSelectScreen();
        CEmbFileListCtrl& list = screen.view.List();
        list.OpenRow(RowOf(list, QStringLiteral("Desktop")));
        list.OpenRow(RowOf(list, QStringLiteral("star.qst")));
        // The screen leaves once the current event is done.
        QVERIFY(screen.leftWith.isEmpty());
        // Runs the event loop until the callback has come or the time is up. A plain comparison
        // would look too early.
        QTRY_COMPARE(screen.leftWith, design);
        // The byte count shows that the whole content of the file was handed over along with its
        // path.
        QCOMPARE(qint64(screen.leftBytes), QFileInfo(design).size());
    }

    void volumesComingAndGoing() {
        test::CBrowserFixture fixture;
        tagScreen screen(fixture);
        screen.view.PrepareSelectScreen();
        CEmbFileListCtrl& list = screen.view.List();
        // Without volumes the root shows just Desktop, Documents and Design Folder.
        QCOMPARE(list.Rows().rowCount(), 3);

        // A disc put in while the root is shown is listed at once.
        fixture.AddVolume(QStringLiteral("disc"), KindCdDrive, QStringLiteral("Patterns"));
        screen.view.OnDrivesChanged();
        QCOMPARE(list.Rows().rowCount(), 4);

        // A stick taken out while one of its folders is shown leads back to the root, though
        // its mount point is still there.
        fixture.AddVolume(QStringLiteral("stick"), KindRemovableDrive, QStringLiteral("STICK"));
        fixture.MakeFolder(QStringLiteral("stick/Borders"));
        screen.view.OnDrivesChanged();
        list.OpenRow(RowOf(list, QStringLiteral("STICK")));
        list.OpenRow(RowOf(list, QStringLiteral("Borders")));
        // Removes the stick, which was added last, and leaves the disc. The folder Borders stays
        // on the disk, so a check whether the current path exists would not notice that the volume
        // has gone.
        fixture.volumes.pop_back();
        screen.view.OnDrivesChanged();
        QCOMPARE(list.sourceKind, int(KindPcRoot));
        QCOMPARE(RowOf(list, QStringLiteral("STICK")), -1);
    }

    void informationToggleKeepsThePlace() {
        test::CBrowserFixture fixture;
        for (int i = 0; i < 60; ++i)
            fixture.WriteDesign(QStringLiteral("Desktop/d%1.qst").arg(i, 2, 10, QChar(u'0')), 50,
                                50);
        tagScreen screen(fixture);
        screen.view.resize(800, 600);
        screen.view.show();
        screen.view.PrepareSelectScreen();
        CEmbFileListCtrl& list = screen.view.List();
        list.OpenRow(RowOf(list, QStringLiteral("Desktop")));
        // Lays the cells out at once. Otherwise the scroll bar might not have its range yet when
        // it is read.
        list.doItemsLayout();
        QScrollBar* bar = list.verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum() / 2);
        // The place is kept as a share of the range. Cells go from 266 to 138 pixels wide, more of
        // them fit in a row and the range changes, so equal bar values would not mean the same
        // place.
        const double before = double(bar->value()) / bar->maximum();

        QVERIFY(screen.view.OnCommand(ID_SELECT_KINDICON));
        // The screen starts with the information shown, so the first toggle turns it off and the
        // second brings the wide cells back.
        QCOMPARE(screen.view.OnUpdateCommand(ID_SELECT_KINDICON)->checked, false);
        QCOMPARE(list.visualRect(list.model()->index(0, 0)).width(), 128 + 10);
        const double after = double(bar->value()) / bar->maximum();
        QVERIFY2(std::abs(after - before) < 0.05, qPrintable(QString::number(after)));

        screen.view.OnCommand(ID_SELECT_KINDICON);
        QCOMPARE(list.visualRect(list.model()->index(0, 0)).width(), 256 + 10);
        // Saving has no meaning while a design is being chosen, so the command is greyed out.
        QCOMPARE(screen.view.OnUpdateCommand(ID_FILE_SAVE)->enabled, false);
    }
};

int RunSelectViewTests(int argc, char** argv) {
    TestSelectView test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "select_view_test.moc"

// The design browser's list: the root of sources, the rows of a folder and their order, going
// down and up, the design folder source, thumbnails made as cells come into view, and a chosen
// file handed on whole.
#include "browser/emb_file_list_ctrl.h"

#include "browser/thumbnail_cell.h"
#include "files/emb_file.h"
#include "render/draw_ctrl.h"
#include "tests/browser/browser_fixture.h"

#include <sys/stat.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace tessel {
namespace {

// Works the browser list as a user would: a test builds a folder tree in its own fixture, makes a
// list on the fixture's sources, opens rows, and checks the row texts, path, title line or drawn
// cells. Rows are mostly found by their text, so that a test doesn't depend on the sorting unless
// it checks it. Opening a folder fills the rows at once, but cells are made later, between events,
// so tests that look at pixels first show the list and wait until its thumbnails are idle.
QStringList Texts(const CFileListCtrl& list) {
    QStringList texts;
    for (int i = 0; i < list.Rows().rowCount(); ++i) texts << list.Rows().Row(i).text;
    return texts;
}

// The match is exact and minds case; a text that isn't listed gives -1. The row is only good for
// the folder now listed, so it is looked up again after each move.
int RowOf(const CFileListCtrl& list, const QString& text) { return int(Texts(list).indexOf(text)); }

// Lightness runs from 0 to 255 and is the mean of the largest and smallest colour parts. Black
// text gives 0 and counts, while the badge colour (190, 120, 20) gives 105 and does not.
bool HasDarkPixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 60) return true;
    return false;
}

// The cell the browser must show for the file as it is on disk now.
QImage ExpectedCell(const QString& path) {
    CEmbFile file;
    CEmbData design;
    if (!file.ReadFile(path.toStdString(), &design)) qFatal("cannot read %s", qPrintable(path));
    return MakeThumbnailCell(CDrawCtrl(), design, CEmbFile::GetFileType(path.toStdString()),
                             file.hoopCode, false, true);
}

// The picture square of the row's cell as the list paints it on the screen is exactly the
// picture of the file; the square is opaque, so nothing of the list shows through it.
void VerifyShowsFile(CEmbFileListCtrl& list, int row, const QString& path) {
    QVERIFY(list.IsCellMade(row));
    const QImage shown =
        list.viewport()->grab(list.visualRect(list.model()->index(row, 0))).toImage();
    const QImage expected = ExpectedCell(path);
    const QRect square(10, 10, 108, 108);
    QCOMPARE(shown.copy(square.translated(5, 0)).convertToFormat(QImage::Format_RGB32),
             expected.copy(square).convertToFormat(QImage::Format_RGB32));
}

// The event goes straight to the list and is handled before sendEvent returns, so the list needs
// neither focus nor a visible window, and callers can check the result on the next line.
void Press(CFileListCtrl& list, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&list, &press);
}

}  // namespace

class TestFileList : public QObject {
    Q_OBJECT

private slots:
    void rootListsSourcesThenVolumesByRoot() {
        test::CBrowserFixture fixture;
        // The volumes are added as b, a, c, and their names sort in yet another way, with "A Disc"
        // first. The expected Data, STICK, A Disc can therefore come from neither of these, but
        // follows vol_a, vol_b, vol_c.
        fixture.AddVolume(QStringLiteral("vol_b"), KindRemovableDrive, QStringLiteral("STICK"));
        fixture.AddVolume(QStringLiteral("vol_a"), KindFixedDrive, QStringLiteral("Data"));
        fixture.AddVolume(QStringLiteral("vol_c"), KindCdDrive, QStringLiteral("A Disc"));
        CEmbFileListCtrl list(fixture.sources);
        QCOMPARE(Texts(list),
                 QStringList({"Desktop", "Documents", "Design Folder", "Data", "STICK", "A Disc"}));
        QCOMPARE(list.TitleLine(), QString());
    }

    void foldersBeforeDesignsEachByName() {
        test::CBrowserFixture fixture;
        for (const char* name : {"Desktop/zeta", "Desktop/Alpha", "Desktop/.hidden"})
            fixture.MakeFolder(QString::fromLatin1(name));
        for (const char* name : {"Desktop/b.qst", "Desktop/A.qsi", "Desktop/.secret.qst"})
            fixture.WriteDesign(QString::fromLatin1(name), 100, 100);
        // This entry is kept out by its suffix. The pipe below ends in .qst like a design, so only
        // its type can keep it out.
        fixture.WriteBytes(QStringLiteral("Desktop/notes.txt"), "not a design");
        // A pipe is one of the system's own entries and is never listed.
        QCOMPARE(::mkfifo(fixture.Path("Desktop/pipe.qst").toLocal8Bit().constData(), 0600), 0);

        CEmbFileListCtrl list(fixture.sources);
        list.OpenRow(RowOf(list, QStringLiteral("Desktop")));
        QCOMPARE(Texts(list),
                 QStringList({".hidden", "Alpha", "zeta", ".secret.qst", "A.qsi", "b.qst"}));
        QCOMPARE(list.TitleLine(), QStringLiteral("( Desktop ) "));
    }

    // Names are compared without regard to case; names equal so keep upper case first.
    void namesOrderWithoutRegardToCase_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("designs");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("folders") << QStringList{"banana", "Date", "apple", "Cherry"}
                                 << QStringList{}
                                 << QStringList{"apple", "banana", "Cherry", "Date"};
        QTest::newRow("designs") << QStringList{} << QStringList{"rose.qst", "Lily.qst", "iris.qsi"}
                                 << QStringList{"iris.qsi", "Lily.qst", "rose.qst"};
        QTest::newRow("names equal but for case")
            << QStringList{"leaf", "Leaf"} << QStringList{"vine.qst", "Vine.qst"}
            << QStringList{"Leaf", "leaf", "Vine.qst", "vine.qst"};
    }
    void namesOrderWithoutRegardToCase() {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, designs);
        QFETCH(QStringList, listed);
        test::CBrowserFixture fixture;
        for (const QString& name : folders) fixture.MakeFolder(QStringLiteral("Desktop/") + name);
        for (const QString& name : designs)
            fixture.WriteDesign(QStringLiteral("Desktop/") + name, 100, 100);
        CEmbFileListCtrl list(fixture.sources);
        list.OpenRow(RowOf(list, QStringLiteral("Desktop")));
        QCOMPARE(Texts(list), listed);
    }

    void downAndUpAgain() {
        test::CBrowserFixture fixture;
        fixture.MakeFolder(QStringLiteral("Documents/Quilts/Spring"));
        CEmbFileListCtrl list(fixture.sources);

        // At the root, Up and Backspace stay.
        list.GoUp();
        Press(list, Qt::Key_Backspace);
        QCOMPARE(list.sourceKind, int(KindPcRoot));

        // Depth counts the folders below the source: Documents itself is 0, Quilts 1 and Spring 2.
        // The title line shows the source in brackets and then the path below it.
        list.OpenRow(RowOf(list, QStringLiteral("Documents")));
        list.OpenRow(RowOf(list, QStringLiteral("Quilts")));
        // Return acts on the current row, so Spring is made current first; this step down goes by
        // the keyboard where the two before it used OpenRow.
        list.setCurrentIndex(list.model()->index(RowOf(list, QStringLiteral("Spring")), 0));
        Press(list, Qt::Key_Return);
        QCOMPARE(list.currentPath, fixture.Path("Documents/Quilts/Spring"));
        QCOMPARE(list.depth, 2);
        QCOMPARE(list.TitleLine(), QStringLiteral("( Documents ) Quilts/Spring"));

        Press(list, Qt::Key_Backspace);
        QCOMPARE(list.currentPath, fixture.Path("Documents/Quilts"));
        QCOMPARE(list.depth, 1);
        list.GoUp();
        QCOMPARE(list.currentPath, fixture.Path("Documents"));
        // Up at depth 0 goes back to the root.
        list.GoUp();
        QCOMPARE(list.sourceKind, int(KindPcRoot));
        // With no volumes in this fixture the root has just Desktop, Documents and Design Folder.
        QCOMPARE(list.Rows().rowCount(), 3);
    }

    void volumeRootJoinsWithoutASecondSeparator() {
        test::CBrowserFixture fixture;
        // The fixture ends a volume's root path with '/', unlike the paths of Desktop and
        // Documents. Adding a separator regardless would give "stick//Borders" in place of
        // "stick/Borders".
        const tagVolume stick =
            fixture.AddVolume(QStringLiteral("stick"), KindRemovableDrive, QStringLiteral("STICK"));
        fixture.MakeFolder(QStringLiteral("stick/Borders"));
        CEmbFileListCtrl list(fixture.sources);
        list.OpenRow(RowOf(list, QStringLiteral("STICK")));
        QCOMPARE(list.currentPath, stick.rootPath);
        list.OpenRow(RowOf(list, QStringLiteral("Borders")));
        QCOMPARE(list.currentPath, stick.rootPath + QStringLiteral("Borders"));
        QCOMPARE(list.TitleLine(), QStringLiteral("( STICK ) Borders"));
    }

    void designFolderAsksForAFolder() {
        test::CBrowserFixture fixture;
        const QString chosen = fixture.MakeFolder(QStringLiteral("Designs"));
        fixture.WriteDesign(QStringLiteral("Designs/star.qst"), 100, 100);
        CEmbFileListCtrl list(fixture.sources);
        QStringList titles;
        QString answer;
        // The chooser holds answer by reference, so assigning to it later changes what the next
        // question returns. While it is empty it stands for a user who cancels; titles keeps count
        // of the questions.
        list.SetFolderChooser([&](const QString& title, const QString&) {
            titles << title;
            return answer;
        });

        list.OpenRow(RowOf(list, QStringLiteral("Design Folder")));
        QCOMPARE(titles, QStringList({"Please select folder of Design Folder."}));
        // After a cancelled choice the list still enters the source, with its title but no rows.
        QCOMPARE(list.Rows().rowCount(), 0);
        QCOMPARE(list.TitleLine(), QStringLiteral("( Design Folder ) "));

        // Back to the root first, because the "Design Folder" row is only listed there.
        list.GoUp();
        answer = chosen;
        list.OpenRow(RowOf(list, QStringLiteral("Design Folder")));
        QCOMPARE(list.designFolder, chosen);
        QCOMPARE(Texts(list), QStringList({"star.qst"}));
        // Once known, the folder is listed without asking.
        list.GoUp();
        list.OpenRow(RowOf(list, QStringLiteral("Design Folder")));
        // Three openings, two questions: one cancelled, one answered, and none for the third.
        QCOMPARE(titles.size(), 2);
    }

    void cellsInViewAreMadeBetweenEvents() {
        test::CBrowserFixture fixture;
        fixture.WriteDesign(QStringLiteral("Desktop/good.qst"), 300, 200);
        fixture.WriteBytes(QStringLiteral("Desktop/broken.qst"), QByteArray(200, '\x7f'));
        CEmbFileListCtrl list(fixture.sources);
        // Cells are made as they come into view, so the list needs a size and must be shown before
        // the folder is opened.
        list.resize(700, 400);
        list.show();
        list.OpenRow(RowOf(list, QStringLiteral("Desktop")));
        // Nothing is drawn while the folder is being listed.
        QVERIFY(!list.Thumbnails().IsIdle());
        // The macro keeps running the event loop while it waits, which is what lets the cells be
        // finished.
        QTRY_VERIFY(list.Thumbnails().IsIdle());

        // By name broken.qst is row 0 and good.qst row 1.
        const QImage broken = list.grab(list.visualRect(list.model()->index(0, 0))).toImage();
        const QImage unreadable = MakeUnreadableCell(true);
        QCOMPARE(broken.pixelColor(40, 40), unreadable.pixelColor(45, 40));
        // The readable design shows its information lines beside its picture.
        QVERIFY(list.IsCellMade(1));
        const QImage good = list.grab(list.visualRect(list.model()->index(1, 0))).toImage();
        // The copy covers x 128 to 255 and y 10 to 54, right of the picture. The same area of the
        // broken cell must have no dark pixel, which shows that the dark ones here are the lines
        // and not part of every cell.
        QVERIFY(HasDarkPixel(good.copy(128, 10, 128, 45)));
        QVERIFY(!HasDarkPixel(broken.copy(128, 10, 128, 45)));
    }

    // Designs from other programs list beside ours, each with its picture, lines and badge.
    void exchangeFilesShowTheirPictureAndBadge() {
        test::CBrowserFixture fixture;
        fixture.WriteDesign(QStringLiteral("Desktop/border.dst"), 400, 150, 2);
        // The suffix is in capitals on purpose: it must be recognised in either case.
        fixture.WriteDesign(QStringLiteral("Desktop/corner.EXP"), 150, 400, 3);
        CEmbFileListCtrl list(fixture.sources);
        list.resize(700, 400);
        list.show();
        list.OpenRow(RowOf(list, QStringLiteral("Desktop")));
        QTRY_VERIFY(list.Thumbnails().IsIdle());
        QCOMPARE(Texts(list), QStringList({"border.dst", "corner.EXP"}));
        for (int row = 0; row < 2; ++row) {
            QVERIFY(list.IsCellMade(row));
            const QImage cell = list.grab(list.visualRect(list.model()->index(row, 0))).toImage();
            QVERIFY(HasDarkPixel(cell.copy(128, 10, 128, 45)));
            // Looks for thread in the picture area, 12 to 115 both ways. White, grey and black
            // have a saturation of 0, so only a clearly coloured pixel passes. The flag is in both
            // loop conditions because a break would leave the inner loop alone.
            bool stitched = false;
            for (int y = 12; y < 116 && !stitched; ++y)
                for (int x = 12; x < 116 && !stitched; ++x)
                    stitched = cell.pixelColor(x, y).saturation() > 100;
            QVERIFY(stitched);
            // This search starts at x 120, beyond the end of the picture search at 115, so a
            // stitch found above can't pass for the badge. The colour must match exactly.
            bool badge = false;
            for (int y = 50; y < 100 && !badge; ++y)
                for (int x = 120; x < cell.width() && !badge; ++x)
                    badge = cell.pixelColor(x, y) == QColor(190, 120, 20);
            QVERIFY(badge);
        }
    }

    // The cells are made on other threads: a list closed while they are under way neither waits
    // for the folder nor takes the cells of the threads that finish after it.
    void aListClosedWhileItsCellsAreMadeLeavesNothingBehind() {
        test::CBrowserFixture fixture;
        // The widths run from 20 to 59, so no two designs are the same. Forty files give the
        // threads enough to do that the list can be closed before they finish.
        for (int i = 0; i < 40; ++i)
            fixture.WriteDesign(QStringLiteral("Desktop/d%1.qst").arg(i), 20 + i, 10);
        {
            // The block ends the list's life at its closing brace. The check just before that
            // brace proves that cells were still under way, without which the test would show
            // nothing.
            CEmbFileListCtrl list(fixture.sources);
            list.resize(700, 400);
            list.show();
            list.OpenRow(RowOf(list, QStringLiteral("Desktop")));
            QVERIFY(!list.Thumbnails().IsIdle());
        }
        // Results the threads handed over for the closed list are dropped with it.
        QCoreApplication::processEvents();
        // A second list on the same folder must still get a cell for every row, so closing the
        // first one has not upset the making of cells.
        CEmbFileListCtrl again(fixture.sources);
        again.resize(700, 400);
        again.show();
        again.OpenRow(RowOf(again, QStringLiteral("Desktop")));
        QTRY_VERIFY(again.Thumbnails().IsIdle());
        for (int row = 0; row < again.Rows().rowCount(); ++row) QVERIFY(again.IsCellMade(row));
    }

    // A folder of thousands of entries is read a step at a time: the event loop runs between the
    // steps, the rows of the folder listed before are gone at once, and the rows come in
    // together, in order, once the folder is read.
    void aLargeFolderIsListedOverSeveralTurns() {
        test::CBrowserFixture fixture;
        constexpr int kDesigns = 3000;
        fixture.MakeFolder(QStringLiteral("Desktop/Big/Borders"));
        for (int i = 0; i < kDesigns; ++i)
            fixture.WriteBytes(QStringLiteral("Desktop/Big/f%1.qst").arg(i, 4, 10, QChar(u'0')),
                               {});
        CEmbFileListCtrl list(fixture.sources);
        list.OpenRow(RowOf(list, QStringLiteral("Desktop")));
        QSignalSpy refreshed(&list, &CFileListCtrl::refreshed);

        list.OpenRow(RowOf(list, QStringLiteral("Big")));
        QVERIFY(list.IsListing());
        QCOMPARE(list.Rows().rowCount(), 0);
        bool listingWhenTurned = false;
        QTimer::singleShot(0, &list, [&] { listingWhenTurned = list.IsListing(); });
        QTRY_VERIFY(!list.IsListing());
        QVERIFY(listingWhenTurned);
        QCOMPARE(refreshed.count(), 1);
        const QStringList texts = Texts(list);
        QCOMPARE(texts.size(), kDesigns + 1);
        QCOMPARE(texts.front(), QStringLiteral("Borders"));
        QCOMPARE(texts.at(1), QStringLiteral("f0000.qst"));
        QCOMPARE(texts.back(), QStringLiteral("f2999.qst"));
    }

    // Going elsewhere while a large folder is being read drops the rest of it.
    void leavingAFolderBeingReadListsOnlyTheNewOne() {
        test::CBrowserFixture fixture;
        fixture.MakeFolder(QStringLiteral("Desktop/Big"));
        for (int i = 0; i < 3000; ++i)
            fixture.WriteBytes(QStringLiteral("Desktop/Big/f%1.qst").arg(i), {});
        fixture.WriteDesign(QStringLiteral("Desktop/star.qst"), 100, 100);
        CEmbFileListCtrl list(fixture.sources);
        list.OpenRow(RowOf(list, QStringLiteral("Desktop")));
        list.OpenRow(RowOf(list, QStringLiteral("Big")));
        QVERIFY(list.IsListing());
        list.GoUp();
        QVERIFY(!list.IsListing());
        QCOMPARE(Texts(list), QStringList({"Big", "star.qst"}));
        QTest::qWait(0);
        QTRY_VERIFY(list.Thumbnails().IsIdle());
        QCOMPARE(Texts(list), QStringList({"Big", "star.qst"}));
    }

    // Two folders hold files of the same names: cells still being made for the first never show
    // in the second, whose cells are exactly the pictures of its own files.
    void aFolderChangedWhileItsCellsAreMadeShowsItsOwnCells() {
        test::CBrowserFixture fixture;
        fixture.MakeFolder(QStringLiteral("Desktop/Across"));
        fixture.MakeFolder(QStringLiteral("Desktop/Down"));
        for (int i = 0; i < 30; ++i) {
            const QString name = QStringLiteral("d%1.qst").arg(i, 2, 10, QChar(u'0'));
            fixture.WriteDesign(QStringLiteral("Desktop/Across/") + name, 200 + 20 * i, 5, 1, 31,
                                1);
            fixture.WriteDesign(QStringLiteral("Desktop/Down/") + name, 5, 200 + 20 * i, 2, 31, 5);
        }
        CEmbFileListCtrl list(fixture.sources);
        list.resize(700, 400);
        list.show();
        list.OpenRow(RowOf(list, QStringLiteral("Desktop")));
        list.OpenRow(RowOf(list, QStringLiteral("Across")));
        QCoreApplication::processEvents();
        QVERIFY(!list.Thumbnails().IsIdle());
        list.GoUp();
        list.OpenRow(RowOf(list, QStringLiteral("Down")));
        QTRY_VERIFY(list.Thumbnails().IsIdle());
        QCoreApplication::processEvents();
        for (int row : {0, 1, 2, 5})
            VerifyShowsFile(list, row, fixture.Path("Desktop/Down/") + Texts(list).at(row));
    }

    // A file changed on disk since its cell was made shows its new picture when listed again.
    void aChangedFileIsDrawnAgain() {
        test::CBrowserFixture fixture;
        const QString path = fixture.WriteDesign(QStringLiteral("Desktop/d.qst"), 300, 10);
        CEmbFileListCtrl list(fixture.sources);
        list.resize(700, 400);
        list.show();
        list.OpenRow(RowOf(list, QStringLiteral("Desktop")));
        QTRY_VERIFY(list.Thumbnails().IsIdle() && list.IsCellMade(0));
        VerifyShowsFile(list, 0, path);

        fixture.WriteDesign(QStringLiteral("Desktop/d.qst"), 10, 300, 3);
        list.Refresh();
        QTRY_VERIFY(list.Thumbnails().IsIdle() && list.IsCellMade(0));
        QCoreApplication::processEvents();
        VerifyShowsFile(list, 0, path);
    }

    void chosenFileIsHandedOnWhole() {
        test::CBrowserFixture fixture;
        const QString design = fixture.WriteDesign(QStringLiteral("Desktop/star.qst"), 100, 50);
        fixture.WriteBytes(QStringLiteral("Desktop/empty.qst"), {});
        CEmbFileListCtrl list(fixture.sources);
        // The spy is connected before any row is opened, so the count of 0 below covers both
        // opening the folder and opening the empty file.
        QSignalSpy chosen(&list, &CEmbFileListCtrl::designChosen);
        list.OpenRow(RowOf(list, QStringLiteral("Desktop")));

        list.OpenRow(RowOf(list, QStringLiteral("empty.qst")));
        QCOMPARE(chosen.count(), 0);

        // Space acts on the current row, so the row is set first. The signal is emitted during the
        // key press, and the count can be read at once.
        list.setCurrentIndex(list.model()->index(RowOf(list, QStringLiteral("star.qst")), 0));
        Press(list, Qt::Key_Space);
        QCOMPARE(chosen.count(), 1);
        QFile file(design);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Must stay ahead of the comparison of bytes: std::equal reads bytes.size() elements from
        // the chosen data without checking its end, and a failed QCOMPARE returns before that.
        QCOMPARE(list.ChosenLength(), std::uint32_t(bytes.size()));
        // Both sides are compared as unsigned bytes. Where char is signed, a byte of 0xFF would be
        // -1 on one side and 255 on the other, and equal files would differ.
        QVERIFY(std::equal(bytes.begin(), bytes.end(), list.ChosenData().begin(),
                           [](char a, std::uint8_t b) { return std::uint8_t(a) == b; }));
        QCOMPARE(list.ChosenPath(), design);
    }
};

// qExec runs the private slots in the order they are declared, calling a _data slot only to fill
// the table for its test. It returns the number of failed tests, so 0 means that all passed.
int RunFileListTests(int argc, char** argv) {
    TestFileList test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "file_list_test.moc"

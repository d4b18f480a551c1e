// The cell of a design file: its scale (the hoop's, or fitted with "Large"), the information
// lines, the grey behind light threads and the badge by file type and design class.
#include "browser/cell_pictures.h"
#include "browser/thumbnail_cell.h"

#include "document/hoop_table.h"
#include "files/emb_file.h"
#include "render/design_thumbnail.h"
#include "render/draw_ctrl.h"
#include "tests/browser/browser_fixture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

namespace tessel {
namespace {

// Every design goes through a file before it is measured or drawn, so the tests see what the
// reader delivers. A file that cannot be read ends the program through qFatal; callers therefore
// use the pointer without checking it. The CEmbFile goes out of scope here, and with it the hoop
// it read, which is why the tests pass the hoop code themselves.
std::unique_ptr<CEmbData> ReadBack(const QString& path) {
    CEmbFile file;
    auto design = std::make_unique<CEmbData>();
    if (!file.ReadFile(path.toStdString(), design.get()))
        qFatal("cannot read %s", qPrintable(path));
    return design;
}

}  // namespace

class TestThumbnailCell : public QObject {
    Q_OBJECT

private slots:
    // Sizes are in tenths of a millimetre and a half rounds up: 1234 gives 123 and 5 gives 1,
    // while 1235 gives 124 and 4 gives 0. The two rows also cover the singular and plural of the
    // colour line.
    void informationLines_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("layers");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("colours");
        QTest::newRow("rounded millimetres, one layer") << 1234 << 5 << 1 << "W : 123 x H : 1 mm"
                                                        << "1 Color";
        QTest::newRow("two layers") << 1235 << 4 << 2 << "W : 124 x H : 0 mm"
                                    << "2 Colors";
    }
    void informationLines() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, layers);
        test::CBrowserFixture fixture;
        const auto design =
            ReadBack(fixture.WriteDesign(QStringLiteral("d.qst"), width, height, layers));
        const QStringList lines = InformationLines(*design);
        QCOMPARE(lines.size(), 3);
        QTEST(lines[0], "size");
        // The stitch count is taken from the design read back, so the check holds however many
        // records the fixture writes.
        QCOMPARE(lines[1], QStringLiteral("%1 st").arg(design->GetRecordCount()));
        QTEST(lines[2], "colours");
    }

    // The singular covers zero as well as one, so an empty design reads "0 Color".
    void noLayersCountAsOneColourPattern() {
        CEmbData design;
        QCOMPARE(InformationLines(design).at(2), QStringLiteral("0 Color"));
    }

    void scaleOfTheHoopOrFitted() {
        test::CBrowserFixture fixture;
        const auto small = ReadBack(fixture.WriteDesign(QStringLiteral("s.qst"), 30, 10));
        const HoopEntry& hoop = HoopTable(kHoopT13);
        // With "Large" off the hoop alone sets the scale: half its table size, although the design
        // is just 30 by 10.
        const tagHalfExtents ofHoop = ThumbnailHalfExtents(*small, kHoopT13, false);
        QCOMPARE(ofHoop.width, hoop.width / 2);
        QCOMPARE(ofHoop.height, hoop.height / 2);
        // A 3 mm design is not blown up beyond 14 mm half extents.
        const tagHalfExtents large = ThumbnailHalfExtents(*small, kHoopT13, true);
        QCOMPARE(large.width, kThumbnailMinHalfExtent);
        QCOMPARE(large.height, kThumbnailMinHalfExtent);
        // A hoop the table does not know draws the design fitted.
        const auto wide = ReadBack(fixture.WriteDesign(QStringLiteral("w.qst"), 800, -600));
        const tagHalfExtents unknown = ThumbnailHalfExtents(*wide, CEmbFile::kNoHoop, false);
        // Fitted half extents here are the full 800 and 600, not half of them, and the negative
        // height counts by its size.
        QCOMPARE(unknown.width, 800);
        QCOMPARE(unknown.height, 600);
    }

    void lightThreadsOnGrey() {
        test::CBrowserFixture fixture;
        const int white = 2;
        // The last three arguments are one layer, hoop 31 and the standard thread index. The dark
        // design below leaves them at their defaults, so the thread is what should change the
        // background.
        const auto light =
            ReadBack(fixture.WriteDesign(QStringLiteral("l.qst"), 100, 0, 1, 31, white));
        const auto dark = ReadBack(fixture.WriteDesign(QStringLiteral("k.qst"), 100, 0));
        // Well inside the picture square and away from the stitches.
        const QPoint background(30, 20);
        QCOMPARE(MakeThumbnailCell(CDrawCtrl(), *light, CEmbFile::kQst, 31, false, true)
                     .pixelColor(background),
                 QColor(180, 180, 180));
        QCOMPARE(MakeThumbnailCell(CDrawCtrl(), *dark, CEmbFile::kQst, 31, false, true)
                     .pixelColor(background),
                 QColor(Qt::white));
    }

    // The picture is scaled into its square a band at a time; every pixel is the one that
    // scaling it in one go gives.
    void pictureSquareIsTheScaledPicture_data() {
        QTest::addColumn<bool>("largeImages");
        QTest::newRow("at the hoop's scale") << false;
        QTest::newRow("fitted") << true;
    }
    void pictureSquareIsTheScaledPicture() {
        QFETCH(bool, largeImages);
        test::CBrowserFixture fixture;
        // Light threads: the whole picture is grey, so a row left out shows the white frame.
        const int white = 2;
        const auto design =
            ReadBack(fixture.WriteDesign(QStringLiteral("z.qst"), 900, -700, 1, 31, white));
        const QImage cell =
            MakeThumbnailCell(CDrawCtrl(), *design, CEmbFile::kQst, 31, largeImages, false);
        const tagHalfExtents half = ThumbnailHalfExtents(*design, 31, largeImages);
        // An inch is 254 tenths of a millimetre. At 96 dpi a half extent of 900 gives int(340.16 +
        // 0.5), a side of 340 pixels. The longer side is used for both directions, as the picture
        // is square.
        const double dotsPerTenthMm = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 254;
        const int side = std::max(int(half.width * dotsPerTenthMm + 0.5),
                                  int(half.height * dotsPerTenthMm + 0.5));
        QImage expected = StripCellPicture(kCellEmptyFrame, kPlainCellWidth);
        QPainter dc(&expected);
        // The same smooth scaling as in the cell is needed, as the comparison below is exact to
        // the pixel.
        dc.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect square(10, 10, 108, 108);
        dc.drawImage(square,
                     MakeDesignThumbnail(CDrawCtrl(), *design, half.width, half.height, side));
        // Painting must be finished before the image is copied and compared.
        dc.end();
        QCOMPARE(cell.copy(square), expected.copy(square));
    }

    // The class decides the badge for .qsi and .tly: a .qsi gives 340 for class 3, 351 for class 1
    // and 347 for class 0, while a .tly of class 3 falls to its general badge, 367.
    void badgeByTypeAndClass_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("designClass");
        QTest::addColumn<int>("badge");
        QTest::newRow("qst") << int(CEmbFile::kQst) << 3 << 341;
        QTest::newRow("qst+") << int(CEmbFile::kQstPlus) << 0 << 342;
        QTest::newRow("qsi tessel") << int(CEmbFile::kQsi) << 3 << 340;
        QTest::newRow("qsi cutwork") << int(CEmbFile::kQsi) << 1 << 351;
        QTest::newRow("qsi other") << int(CEmbFile::kQsi) << 0 << 347;
        QTest::newRow("tly class 5") << int(CEmbFile::kTly) << 5 << 354;
        QTest::newRow("tly other") << int(CEmbFile::kTly) << 3 << 367;
        QTest::newRow("dst") << int(CEmbFile::kDst) << 0 << 390;
        QTest::newRow("exp") << int(CEmbFile::kExp) << 0 << 391;
    }
    void badgeByTypeAndClass() {
        QFETCH(int, type);
        QFETCH(int, designClass);
        QFETCH(int, badge);
        QCOMPARE(BadgeId(type, designClass), badge);
        // Each number must also lead to a picture of the badge's size, so a new badge needs both
        // its number and its picture.
        QCOMPARE(BadgePicture(badge).size(), QSize(56, 26));
    }
};

// Returns what qExec returns, which is 0 when all tests pass. The caller must have created the
// application object first, since the tests ask for the primary screen.
int RunThumbnailCellTests(int argc, char** argv) {
    TestThumbnailCell test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "thumbnail_cell_test.moc"

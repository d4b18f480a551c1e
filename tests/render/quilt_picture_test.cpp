// The quilt picture: cells of a lock-marked outline drawn edge to edge, the adjusted outermost
// column, and the hooping numbers on their plates over dense stitches, checked by their pixels.
#include "render/quilt_picture.h"

#include "tests/render/picture.h"
#include "tests/support/design_builder.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QPainter>
#include <QTest>

namespace tessel {
namespace {

using Records = std::vector<tagStatchData>;

// An outline of 50 x 30 mm centred on the hoop's centre, where its stream starts, sewn from the
// middle of its bottom side and lock-marked at its start and end as patterns that join their
// neighbours are.
std::unique_ptr<CEmbData> LockMarkedOutline() {
    Records records{test::Jump(), test::S(0, -75), test::Jump(), test::S(0, -75),
                    MakeCommand(kLockInEnd), test::S(0, 0)};
    const auto run = [&](int dx, int dy, int steps) {
        for (int k = 0; k < steps; ++k) records.push_back(test::S(dx, dy));
    };
    run(50, 0, 5);
    run(0, 50, 6);
    run(-50, 0, 10);
    run(0, -50, 6);
    run(50, 0, 5);
    records.push_back(MakeCommand(kLockOutStart));
    records.push_back(test::S(0, 0));
    records.push_back(test::End());
    auto block = test::MakeBlock(records);
    block->layers[0].standardIndex = 1;  // black
    return block;
}

// An outline of 20 x 10 mm made at its own size, smaller than its hooping: it lies from 5 mm
// left to 15 mm right of the hoop's centre, and from the centre up to 10 mm above it.
std::unique_ptr<CEmbData> SmallOffCentreOutline() {
    auto block = test::MakeBlock({test::Jump(), test::S(-50, 0), test::S(100, 0), test::S(100, 0),
                                  test::S(0, 100), test::S(-100, 0), test::S(-100, 0),
                                  test::S(0, -100), test::End()});
    block->layers[0].standardIndex = 1;
    return block;
}

// Rows a millimetre apart over the whole of a 50 x 30 mm cell, as dense as a stipple seen from
// afar: whatever lies in a cell's corner lies over stitches.
std::unique_ptr<CEmbData> DenseRows() {
    Records records{test::Jump(), test::S(-125, -75), test::Jump(), test::S(-125, -75)};
    for (int row = 0; row <= 30; ++row) {
        const int dx = row % 2 == 0 ? 50 : -50;
        for (int k = 0; k < 10; ++k) records.push_back(test::S(dx, 0));
        if (row < 30) records.push_back(test::S(0, 10));
    }
    records.push_back(test::End());
    auto block = test::MakeBlock(records);
    block->layers[0].standardIndex = 1;
    return block;
}

constexpr QPoint kQuiltOrigin(10, 10);
// 2 pixels a millimetre: cells of 50 x 30 mm are 100 x 60 pixels, their centres 50 and 30 pixels
// in.
constexpr double kPixelsPerMm = 2;

QImage DrawQuilt(const CEmbData& design, const tagQuiltAxis& across, const tagQuiltAxis& down,
                 bool numbers, QColor cellColor = Qt::white, double pixelsPerMm = kPixelsPerMm) {
    QImage canvas = test::MakeCanvas({340, 160}, test::kUnitDpi, cellColor);
    QPainter dc(&canvas);
    CQuiltPicture quilt;
    quilt.SetDesign(&design);
    quilt.SetCellColor(cellColor);
    quilt.Draw(dc, across, down, kQuiltOrigin, pixelsPerMm, canvas.rect(), numbers);
    dc.end();
    return canvas;
}

bool IsInk(const QImage& picture, int x, int y) {
    return (picture.pixel(x, y) | 0xff000000) != QColor(Qt::white).rgb();
}

}  // namespace

class TestQuiltPicture : public QObject {
    Q_OBJECT

private slots:
    void neighbouringCellsMeetAtTheirEdge() {
        const auto design = LockMarkedOutline();
        QVERIFY(design->HasLockMarks());
        const QImage quilt = DrawQuilt(*design, {3, 50, 50}, {2, 30, 30}, false);
        QCOMPARE(test::InkBounds(quilt), QRect(kQuiltOrigin, QSize(301, 121)));
        // The top, middle and bottom edges run on from cell to cell without a gap.
        for (const int y : {10, 70, 130}) {
            for (int x = 10; x <= 310; ++x)
                QVERIFY2(IsInk(quilt, x, y), qPrintable(QString("gap at %1,%2").arg(x).arg(y)));
        }
        // Where two cells meet, their sides lie on one column of pixels, not two.
        for (const int edge : {110, 210}) {
            for (const int y : {40, 100}) {
                QVERIFY(IsInk(quilt, edge, y));
                QVERIFY(!IsInk(quilt, edge - 1, y));
                QVERIFY(!IsInk(quilt, edge + 1, y));
            }
        }
    }

    void outermostCellsTakeTheirAdjustedSize() {
        const auto design = LockMarkedOutline();
        // The last column is 40 mm and the last row 25 mm, the outline stretched to fit them.
        const QImage quilt =
            DrawQuilt(*design, {3, 50, 40, 1, 0.8}, {2, 30, 25, 1, 25.0 / 30}, false);
        QCOMPARE(test::InkBounds(quilt), QRect(kQuiltOrigin, QSize(281, 111)));
        // The last column's cell is 80 pixels wide, the others 100.
        QVERIFY(IsInk(quilt, 210, 40));
        QVERIFY(IsInk(quilt, 290, 40));
        QVERIFY(!IsInk(quilt, 289, 40));
        QVERIFY(IsInk(quilt, 250, 120));
        const tagQuiltAxis axis = QuiltAxisOf({true, 90, 3, 55.5, 50, 150, 0},
                                              LayoutAxis{true, 95, 1, 55.5, 53, 53, 0});
        QCOMPARE(axis.lastSize, 53.0);
        QCOMPARE(axis.stretch, 0.9);
        QCOMPARE(axis.lastStretch, 0.95);
    }

    // Each hooping sews the hoop's centre at its cell's centre and stretches the design about it
    // by the layout's percent: a pattern smaller than its hooping is drawn where and as large as
    // it is sewn, not stretched over the cell.
    void patternsLieWhereTheirHoopingSewsThem_data() {
        QTest::addColumn<int>("acrossPercent");
        QTest::addColumn<int>("downPercent");
        QTest::addColumn<bool>("built");
        QTest::addColumn<QRect>("firstCell");
        // Cell (0, 0) spans 10..110 x 10..70 pixels, its centre at 60, 40.
        QTest::newRow("at its own size")
            << 100 << 100 << false << QRect(QPoint(50, 20), QPoint(90, 40));
        QTest::newRow("stretched by the layout")
            << 110 << 90 << false << QRect(QPoint(49, 22), QPoint(93, 40));
        // A design that a build already stretched by the percents is drawn as it is.
        QTest::newRow("already stretched")
            << 110 << 90 << true << QRect(QPoint(50, 20), QPoint(90, 40));
    }

    void patternsLieWhereTheirHoopingSewsThem() {
        QFETCH(int, acrossPercent);
        QFETCH(int, downPercent);
        QFETCH(bool, built);
        QFETCH(QRect, firstCell);
        const auto design = SmallOffCentreOutline();
        const tagQuiltAxis across = QuiltAxisOf({true, acrossPercent, 3, 50, 50, 150, 0},
                                                std::nullopt, built ? acrossPercent : 100);
        const tagQuiltAxis down = QuiltAxisOf({true, downPercent, 2, 30, 30, 60, 0}, std::nullopt,
                                              built ? downPercent : 100);
        const QImage quilt = DrawQuilt(*design, across, down, false);
        QCOMPARE(test::InkBounds(quilt.copy(10, 10, 100, 60)).translated(10, 10), firstCell);
        // The last cell of the quilt holds the same pattern, 200 pixels across and 60 down.
        QCOMPARE(test::InkBounds(quilt), firstCell.united(firstCell.translated(200, 60)));
    }

    // Each number stands where it always stood, on a plate of the cell's colour that keeps the
    // stitches two pixels clear of its digits, inside a thin outline; the stitches run on round it.
    void numbersStandOnPlatesInTheHoopingOrder() {
        const auto design = DenseRows();
        const QColor cellColor(250, 250, 250);
        const QImage quilt = DrawQuilt(*design, {3, 50, 50}, {2, 30, 30}, true, cellColor);
        // Row by row from the top left: the second row starts at 4.
        for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 3; ++i) {
                const int number = j * 3 + i + 1;
                const QPoint corner = kQuiltOrigin + QPoint(100 * i, 60 * j);
                QImage alone = test::MakeCanvas(quilt.size(), test::kUnitDpi, cellColor);
                QPainter dc(&alone);
                QFont font = dc.font();
                font.setPixelSize(12);
                dc.setFont(font);
                dc.setPen(QColor(90, 90, 90));
                dc.drawText(QRect(corner + QPoint(3, 3), QSize(100, 60)),
                            Qt::AlignLeft | Qt::AlignTop, QString::number(number));
                dc.end();
                const QRect digits = test::InkBounds(alone, cellColor);
                QVERIFY(!digits.isEmpty());
                const QRect clear = digits.adjusted(-2, -2, 2, 2);
                QCOMPARE(quilt.copy(clear), alone.copy(clear));
                const QRect plate = clear.adjusted(-1, -1, 1, 1);
                // Every pixel round the clear part is the outline's.
                const QColor outlineColor(160, 160, 160);
                QImage ring = quilt.copy(plate);
                QPainter(&ring).fillRect(ring.rect().adjusted(1, 1, -1, -1), outlineColor);
                QCOMPARE(test::CountPixels(ring, test::Is(outlineColor)),
                         plate.width() * plate.height());
                // Stitches close round the plate on every side but the cell's edge.
                const QRect right(plate.right() + 1, plate.top(), 3, plate.height());
                const QRect below(plate.left(), plate.bottom() + 1, plate.width(), 3);
                QVERIFY(test::InkCount(quilt.copy(right), cellColor) > 0);
                QVERIFY(test::InkCount(quilt.copy(below), cellColor) > 0);
            }
        }
    }

    // Seen from afar, rows half a pixel apart read as an even grey, not as a cell of solid
    // black: no pixel inside the cell is black, and the tone is about half.
    void aDenseMotifFarOffReadsAsAnEvenTone() {
        const auto design = DenseRows();
        const QImage quilt = DrawQuilt(*design, {3, 50, 50}, {2, 30, 30}, false, Qt::white, 0.5);
        // The first cell, 25 x 15 pixels, less a pixel at each edge.
        const QImage cell = quilt.copy(kQuiltOrigin.x() + 1, kQuiltOrigin.y() + 1, 23, 13);
        int darkest = 255;
        double sum = 0;
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) {
                const int grey = qGray(cell.pixel(x, y));
                darkest = std::min(darkest, grey);
                sum += grey;
            }
        }
        const double mean = sum / (cell.width() * cell.height());
        QVERIFY2(darkest > 30, qPrintable(QString::number(darkest)));
        QVERIFY2(mean > 60 && mean < 200, qPrintable(QString::number(mean)));
    }

    void cellsTooSmallForANumberCarryNone() {
        const auto design = LockMarkedOutline();
        const QImage withNumbers = DrawQuilt(*design, {3, 10, 10}, {2, 10, 10}, true);
        QCOMPARE(withNumbers, DrawQuilt(*design, {3, 10, 10}, {2, 10, 10}, false));
    }
};

int RunQuiltPictureTests(int argc, char** argv) {
    TestQuiltPicture tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace tessel

#include "quilt_picture_test.moc"

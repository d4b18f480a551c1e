// The quilt picture: cells of a lock-marked outline drawn edge to edge, the adjusted outermost
// column, and the hooping numbers, checked by their pixels.
#include "render/quilt_picture.h"

#include "tests/render/picture.h"
#include "tests/support/design_builder.h"

#include <memory>
#include <vector>

#include <QPainter>
#include <QTest>

namespace tessel {
namespace {

using Records = std::vector<tagStatchData>;

// An outline of 100 x 60 mm from the middle of its bottom side, lock-marked at its start and
// end as patterns that join their neighbours are.
std::unique_ptr<CEmbData> LockMarkedOutline() {
    Records records{MakeCommand(kLockInEnd), test::S(0, 0)};
    const auto run = [&](int dx, int dy, int steps) {
        for (int k = 0; k < steps; ++k) records.push_back(test::S(dx, dy));
    };
    run(100, 0, 5);
    run(0, 100, 6);
    run(-100, 0, 10);
    run(0, -100, 6);
    run(100, 0, 5);
    records.push_back(MakeCommand(kLockOutStart));
    records.push_back(test::S(0, 0));
    records.push_back(test::End());
    auto block = test::MakeBlock(records);
    block->layers[0].standardIndex = 1;  // black
    return block;
}

constexpr QPoint kQuiltOrigin(10, 10);
// 2 pixels a millimetre: cells of 50 x 30 mm are 100 x 60 pixels.
constexpr double kPixelsPerMm = 2;

QImage DrawQuilt(const CEmbData& design, const tagQuiltAxis& across, const tagQuiltAxis& down,
                 bool numbers) {
    QImage canvas = test::MakeCanvas({340, 160});
    QPainter dc(&canvas);
    CQuiltPicture quilt;
    quilt.SetDesign(&design);
    quilt.Draw(dc, across, down, kQuiltOrigin, kPixelsPerMm, canvas.rect(), numbers);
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
        const QImage quilt = DrawQuilt(*design, {3, 50, 40}, {2, 30, 25}, false);
        QCOMPARE(test::InkBounds(quilt), QRect(kQuiltOrigin, QSize(281, 111)));
        // The last column's cell is 80 pixels wide, the others 100.
        QVERIFY(IsInk(quilt, 210, 40));
        QVERIFY(IsInk(quilt, 290, 40));
        QVERIFY(!IsInk(quilt, 289, 40));
        QVERIFY(IsInk(quilt, 250, 120));
        QCOMPARE(QuiltAxisOf({true, 90, 3, 55.5, 50, 150, 0}, LayoutAxis{true, 95, 1, 42, 40, 40, 0})
                     .lastSize,
                 40.0);
    }

    void numbersFollowTheHoopingOrder() {
        const auto design = LockMarkedOutline();
        const QImage quilt = DrawQuilt(*design, {3, 50, 50}, {2, 30, 30}, true);
        // Row by row from the top left: the second row starts at 4.
        for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 3; ++i) {
                const QRect box(kQuiltOrigin.x() + 100 * i + 2, kQuiltOrigin.y() + 60 * j + 2, 40,
                                20);
                QImage expected = test::MakeCanvas(quilt.size());
                QPainter dc(&expected);
                QFont font = dc.font();
                font.setPixelSize(12);
                dc.setFont(font);
                dc.setPen(QColor(90, 90, 90));
                dc.drawText(QRect(box.topLeft() + QPoint(1, 1), QSize(100, 60)),
                            Qt::AlignLeft | Qt::AlignTop, QString::number(j * 3 + i + 1));
                dc.end();
                QVERIFY(test::InkCount(expected.copy(box)) > 0);
                QCOMPARE(quilt.copy(box), expected.copy(box));
            }
        }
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

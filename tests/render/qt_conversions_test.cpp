// The model's window rectangles and colours as the painter's: which pixels a rectangle holds,
// and which byte of a colour is red.
#include "render/qt_conversions.h"

#include <QTest>

namespace tessel {

class TestQtConversions : public QObject {
    Q_OBJECT

private slots:
    // A repaint of a rectangle that took in its right or bottom edge would spread one pixel
    // beyond it, and an empty band would still take in the pixel at its corner.
    void rectanglesLeaveTheirRightAndBottomEdgesOut() {
        for (const RECT& r : {RECT{}, RECT{3, 4, 4, 5}, RECT{-6, -2, 5, 7}, RECT{10, 10, 10, 20}}) {
            const QRect q = ToQRect(r);
            for (int y = r.top - 2; y <= r.bottom + 2; ++y) {
                for (int x = r.left - 2; x <= r.right + 2; ++x) {
                    const bool inside = r.left <= x && x < r.right && r.top <= y && y < r.bottom;
                    QVERIFY2(q.contains(QPoint(x, y)) == inside,
                             qPrintable(QString::asprintf("%d,%d in {%d,%d,%d,%d}", x, y, r.left,
                                                          r.top, r.right, r.bottom)));
                }
            }
        }
        QCOMPARE(ToQRect({2, 2, 9, 9}).united(ToQRect({})), ToQRect({2, 2, 9, 9}));
        QCOMPARE(ToPoint(ToQPoint({-7, 12})), (POINT{-7, 12}));
    }

    void coloursKeepTheirChannels() {
        for (const COLORREF c : {COLORREF(0), COLORREF(0x0000ff), COLORREF(0x00ff00),
                                 COLORREF(0xff0000), COLORREF(0x123456), COLORREF(0xffffff)}) {
            const QColor q = ToQColor(c);
            QCOMPARE(q.red(), int(c & 0xff));
            QCOMPARE(q.green(), int((c >> 8) & 0xff));
            QCOMPARE(q.blue(), int((c >> 16) & 0xff));
            QCOMPARE(ToColorRef(q), c);
        }
    }
};

int RunQtConversionsTests(int argc, char** argv) {
    TestQtConversions tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace tessel

#include "qt_conversions_test.moc"

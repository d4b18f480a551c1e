// The scrolling design view: conversions, zoom, the hoop picture and when it is redrawn.
#include "screens/emb_view.h"

#include "render/draw_ctrl.h"
#include "tests/render/picture.h"
#include "tests/support/design_builder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <QApplication>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QWheelEvent>

namespace tessel {
namespace {

// Makes the base view observable: it counts background redraws, opens the background bitmap to the
// tests and lets a test supply the drawing that goes over it.
class CProbeView : public CEmbView {
public:
    // Without a frame the viewport can fill the whole widget, so the tests can work out pixel
    // positions from the window size.
    CProbeView() { setFrameShape(QFrame::NoFrame); }

    void RedrawBackground() override {
        ++redraws;
        CEmbView::RedrawBackground();
    }
    using CEmbView::BackgroundBitmap;

    int redraws = 0;
    std::function<void(CEmbView&, QPainter&)> compose;

protected:
    // Without a compose function nothing is drawn over the background, so most tests see the hoop
    // picture alone.
    void DrawComposition(QPainter& dc) override {
        if (compose) compose(*this, dc);
    }
};

// A hoop much larger than the window, so that the view scrolls at most zooms.
void ShowLarge(CProbeView& view) {
    // The four values are distances from the hoop centre, so this hoop is 4000 x 3000 units of a
    // tenth of a millimetre.
    view.hoopRect = {2000, 1500, 2000, 1500};
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

// A scroll bar holds a value to its range, so the position reached can differ from p; a test that
// needs the real one reads it back.
void ScrollTo(CEmbView& view, QPoint p) {
    view.horizontalScrollBar()->setValue(p.x());
    view.verticalScrollBar()->setValue(p.y());
}

// Taken from the viewport itself, so that expected sizes follow the resolution of the screen
// instead of fixed numbers.
double PixelsPerUnit(const CEmbView& view) {
    return CTenthMmMapping(*view.viewport()).PixelsPerUnitX();
}

// A delta of 120 is one notch of a common wheel. The event is delivered before sendEvent returns,
// so the caller can check the view at once.
void SendWheel(CEmbView& view, int delta, Qt::KeyboardModifiers modifiers) {
    const QPointF at(50, 50);
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

// Columns of the picture holding at least `least` pixels of the colour.
std::vector<int> ColumnsOf(const QImage& picture, QColor colour, int least) {
    std::vector<int> columns;
    for (int x = 0; x < picture.width(); ++x) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y) {
            // QColor::rgb() is always opaque, so the alpha bits of the pixel are set before the
            // two are compared.
            n += (picture.pixel(x, y) | 0xff000000) == colour.rgb() ? 1 : 0;
        }
        // A horizontal line adds only its own thickness to a column's count, so a large enough
        // `least` leaves just the vertical lines.
        if (n >= least) columns.push_back(x);
    }
    return columns;
}

}  // namespace

class TestEmbView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void conversionsRoundTrip_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("scroll");
        for (int zoom : {10, 70, 100, 150, 200}) {
            // The last position lies far beyond the scroll range and so stands for the bottom
            // right end.
            for (QPoint scroll : {QPoint(0, 0), QPoint(37, 11), QPoint(100000, 100000)}) {
                QTest::addRow("%d %% scrolled %d,%d", zoom, scroll.x(), scroll.y())
                    << zoom << scroll;
            }
        }
    }
    void conversionsRoundTrip() {
        QFETCH(int, zoom);
        QFETCH(QPoint, scroll);
        CProbeView view;
        ShowLarge(view);
        view.SetZoom(zoom);
        ScrollTo(view, scroll);
        const QPoint at(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());

        // The hoop centre is the design origin, x to the right and y upward.
        const POINT centre{view.hoopCenter.x - at.x(), view.hoopCenter.y - at.y()};
        QCOMPARE(view.DeviceToLogical(centre), (POINT{0, 0}));
        const POINT upRight = view.DeviceToLogical({centre.x + 40, centre.y - 40});
        // Pixels divided by pixels per unit give units at 100 %, and the zoom then shrinks or
        // widens them. At 0.4 pixels a unit, 40 pixels are 100 units at 100 % and 50 units at 200
        // %.
        const double expected = 40 / PixelsPerUnit(view) * 100 / zoom;
        // One unit of rounding is allowed besides a term that grows as the zoom falls: 1.5 units
        // at 200 %, 11 units at 10 %.
        QVERIFY(std::abs(upRight.x - expected) <= 100.0 / zoom + 1);
        QVERIFY(std::abs(upRight.y - expected) <= 100.0 / zoom + 1);

        // The trip starts and ends in pixels because a pixel can cover many design units at a low
        // zoom; the other way round, one pixel of rounding would be a large error.
        for (int y = 0; y < view.clientHeight; y += 13) {
            for (int x = 0; x < view.clientWidth; x += 17) {
                const POINT design = view.DeviceToLogical({x, y});
                const RECT back =
                    view.LogicalToDeviceRect({design.x, design.y, design.x, design.y});
                QVERIFY2(std::abs(back.left - x) <= 1 && std::abs(back.top - y) <= 1,
                         qPrintable(QString("%1,%2 came back as %3,%4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(back.left)
                                        .arg(back.top)));
            }
        }
        const RECT pixels{20, 30, 250, 170};
        const RECT design = view.DeviceToLogicalRect(pixels);
        QCOMPARE(design.left, view.DeviceToLogical({20, 30}).x);
        QCOMPARE(design.bottom, view.DeviceToLogical({250, 170}).y);
        // Design y grows upward, so the upper edge has the larger value, unlike in a pixel
        // rectangle.
        QVERIFY(design.top > design.bottom);
        const RECT back = view.LogicalToDeviceRect(design);
        QVERIFY(std::abs(back.left - 20) <= 1 && std::abs(back.top - 30) <= 1);
        QVERIFY(std::abs(back.right - 250) <= 1 && std::abs(back.bottom - 170) <= 1);
    }

    void zoomStaysWithinItsRange_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("expected");
        QTest::newRow("above 200") << 250 << 200;
        QTest::newRow("below 10") << 5 << 10;
        QTest::newRow("inside") << 110 << 110;
    }
    void zoomStaysWithinItsRange() {
        QFETCH(int, asked);
        QFETCH(int, expected);
        CProbeView view;
        ShowLarge(view);
        view.SetZoom(asked);
        QCOMPARE(view.zoomPercent, expected);
    }

    void zoomKeepsTheWindowCentreInPlace() {
        CProbeView view;
        ShowLarge(view);
        // Away from the top left corner both scroll bars have room to move; a bar stuck at its
        // limit could not keep the middle in place.
        ScrollTo(view, {400, 250});
        const POINT middle{view.clientWidth / 2, view.clientHeight / 2};
        const POINT before = view.DeviceToLogical(middle);
        view.SetZoom(110);
        const POINT after = view.DeviceToLogical(middle);
        // Within the rounding of one pixel at 110 %.
        const int slack = int(std::ceil(1 / PixelsPerUnit(view) / 1.1)) + 2;
        QVERIFY2(std::abs(after.x - before.x) <= slack && std::abs(after.y - before.y) <= slack,
                 qPrintable(QString("%1,%2 became %3,%4")
                                .arg(before.x)
                                .arg(before.y)
                                .arg(after.x)
                                .arg(after.y)));
    }

    void controlWheelZoomsInSteps() {
        CProbeView view;
        ShowLarge(view);
        // The view starts at 100 %, and each notch is worth 10 points: one up gives 110, two down
        // give 90.
        SendWheel(view, 120, Qt::ControlModifier);
        QCOMPARE(view.zoomPercent, 110);
        SendWheel(view, -120, Qt::ControlModifier);
        SendWheel(view, -120, Qt::ControlModifier);
        QCOMPARE(view.zoomPercent, 90);
        // Without Control the same wheel turn must leave the zoom alone and scroll down, which
        // raises the bar's value.
        const int scrolled = view.verticalScrollBar()->value();
        SendWheel(view, -120, Qt::NoModifier);
        QCOMPARE(view.zoomPercent, 90);
        QVERIFY(view.verticalScrollBar()->value() > scrolled);
    }

    void gridLinesRunThroughTheHoopCentre_data() {
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("hoop centre in the middle") << QPoint(0, 0);
        QTest::newRow("scrolled") << QPoint(55, 40);
        QTest::newRow("scrolled the other way") << QPoint(-68, -53);
    }
    void gridLinesRunThroughTheHoopCentre() {
        QFETCH(QPoint, offset);
        CProbeView view;
        ShowLarge(view);
        view.SetZoom(70);
        // Scrolling by the centre less half the window puts the hoop centre in the middle. The
        // offset (55, 40) then moves it 55 pixels left and 40 up.
        ScrollTo(view, QPoint(view.hoopCenter.x - view.clientWidth / 2,
                              view.hoopCenter.y - view.clientHeight / 2) +
                           offset);
        const QImage background = view.BackgroundBitmap();

        // The only black column is the centre line, the origin from which the grey columns are
        // measured below.
        const std::vector<int> axis = ColumnsOf(background, Qt::black, 30);
        QCOMPARE(int(axis.size()), 1);
        QVERIFY(std::abs(axis[0] - (view.hoopCenter.x - view.horizontalScrollBar()->value())) <= 1);
        // A 10 mm grid at 70 % is 70 units apart on the screen, counted from the centre line.
        const double spacing = 70 * PixelsPerUnit(view);
        const std::vector<int> grid = ColumnsOf(background, QColor(220, 220, 220), 30);
        // The loops below would pass on an empty list, so a minimum number of lines is required
        // first.
        QVERIFY(grid.size() >= 5);
        for (int x : grid) {
            // The distance from the centre line in grid steps must be nearly whole. With a spacing
            // of 28 pixels, a column 57 pixels away is 2.04 steps, one pixel off, and still
            // passes.
            const double steps = (x - axis[0]) / spacing;
            QVERIFY2(std::abs(steps - std::round(steps)) * spacing <= 1,
                     qPrintable(QString("grid column %1, centre %2").arg(x).arg(axis[0])));
        }
        for (std::size_t i = 1; i < grid.size(); ++i) {
            const int gap = grid[i] - grid[i - 1];
            // The black centre line takes the place of a grey one, so the grey neighbours on its
            // two sides lie two spacings apart.
            QVERIFY(std::abs(gap - spacing) <= 1 || std::abs(gap - 2 * spacing) <= 1);
        }
    }

    void hoopPictureShowsTheHoop_data() {
        QTest::addColumn<bool>("centreInWindow");
        QTest::newRow("top left") << false;
        QTest::newRow("kept in the window's middle") << true;
    }
    void hoopPictureShowsTheHoop() {
        QFETCH(bool, centreInWindow);
        CProbeView view;
        view.hoopRect = {300, 200, 300, 200};
        view.hoopBackColor = MakeColorRef(180, 180, 180);
        view.centerInWindow = centreInWindow;
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const double ppu = PixelsPerUnit(view);
        const QSize hoop(qRound(600 * ppu), qRound(400 * ppu));
        // Outside the middle placement the hoop keeps 10 pixels clear at the top and left: one 227
        // pixels wide has its centre at (227 + 20) / 2 = 123.
        const QPoint centre = centreInWindow
                                  ? QPoint(200, 150)
                                  : QPoint((hoop.width() + 20) / 2, (hoop.height() + 20) / 2);
        QCOMPARE(view.hoopCenter, (POINT{centre.x(), centre.y()}));

        const QImage window = view.viewport()->grab().toImage();
        const QRect frame = test::BoundsOf(window, test::Is(QColor(0, 200, 0)));
        QVERIFY(test::NearlySame(
            frame, QRect(centre - QPoint(hoop.width() / 2, hoop.height() / 2), hoop), 2));
        // Five pixels off the centre misses the black lines that cross there and hits the plain
        // hoop colour.
        QCOMPARE(QColor(window.pixel(centre + QPoint(5, 5))), QColor(180, 180, 180));
        // Just past the frame's corner the surround must show, not the hoop colour.
        QCOMPARE(QColor(window.pixel(frame.bottomRight() + QPoint(3, 3))), QColor(235, 255, 255));
    }

    void designIsComposedOverTheBackground() {
        CProbeView view;
        auto block = test::MakeLine(100, 0);
        block->layers[0].chartColorFlag = 1;
        block->layers[0].chartColor.red = 200;
        const QColor thread(200, 0, 0);
        view.compose = [&](CEmbView& self, QPainter& dc) {
            // The painter must be in design units before DrawData draws the block; the zoom is
            // handed over separately as well.
            dc.setWorldTransform(self.HoopTransform());
            CDrawCtrl().DrawData(*block, dc, self.zoomPercent);
        };
        ShowLarge(view);
        view.SetZoom(150);
        // Puts the design origin at pixel (120, 110), so that the line, about 60 pixels long at
        // 0.4 pixels a unit, lies wholly inside the window.
        ScrollTo(view, QPoint(view.hoopCenter.x - 120, view.hoopCenter.y - 110));
        const QImage window = view.viewport()->grab().toImage();
        const RECT expected = view.LogicalToDeviceRect({0, 0, 100, 0});
        QVERIFY(test::NearlySame(
            test::BoundsOf(window, test::Is(thread)),
            QRect(QPoint(expected.left, expected.top), QPoint(expected.right, expected.bottom))));
        // Designs go onto a copy: the background keeps only the hoop picture.
        QCOMPARE(test::CountPixels(view.BackgroundBitmap(), test::Is(thread)), 0);
    }

    void backgroundIsRedrawnOnlyWhenItChanges() {
        CProbeView view;
        ShowLarge(view);
        QVERIFY(view.redraws > 0);
        int redraws = view.redraws;
        // Unlike update(), repaint() paints at once, so three paints have really taken place
        // before the count is compared.
        for (int i = 0; i < 3; ++i) view.viewport()->repaint();
        QCOMPARE(view.redraws, redraws);

        view.SetZoom(120);
        QVERIFY(view.redraws > redraws);
        redraws = view.redraws;
        // Asking for the zoom already set must not cost a redraw.
        view.SetZoom(120);
        QCOMPARE(view.redraws, redraws);

        // The background is only as large as the viewport, so a scroll needs a new one.
        ScrollTo(view, {10, 10});
        QVERIFY(view.redraws > redraws);
        redraws = view.redraws;

        view.resize(320, 220);
        // Lets pending events run before the count and the bitmap's size are checked.
        QCoreApplication::processEvents();
        QVERIFY(view.redraws > redraws);
        QCOMPARE(view.BackgroundBitmap().size(), view.viewport()->size());
    }
};

}  // namespace tessel

QTEST_MAIN(tessel::TestEmbView)
#include "emb_view_test.moc"

// Large designs on tall pictures are drawn in bands of rows on several threads; the pictures
// must be those that one thread draws, pixel for pixel.
#include "render/draw_ctrl.h"

#include "model/design_tree/emb_data.h"
#include "render/raster_bands.h"
#include "render/tenth_mm_mapping.h"
#include "tests/render/busy_workers.h"
#include "tests/render/picture.h"
#include "tests/support/design_builder.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QPainter>
#include <QTest>

namespace tessel {
namespace {

constexpr QSize kTallCanvas(500, 900);

void SetChartColour(CLayerInfo& layer, QColor colour) {
    layer.chartColorFlag = 1;
    layer.chartColor.red = std::uint8_t(colour.red());
    layer.chartColor.green = std::uint8_t(colour.green());
    layer.chartColor.blue = std::uint8_t(colour.blue());
}

// A random walk over a box of 2 halfWidth x 2 halfHeight units in sections of distinct colours,
// each begun by a colour change and a move to anywhere in the box, so that every colour crosses
// every band and lies over the earlier ones.
std::unique_ptr<CEmbData> ColouredWalk(int sections, int stitchesEach, int reach, int halfWidth,
                                       int halfHeight) {
    std::vector<tagStatchData> records;
    std::uint32_t seed = 99;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(2 * range + 1)) - range;
    };
    int x = 0, y = 0;
    for (int section = 0; section < sections; ++section) {
        if (section > 0) {
            records.push_back(test::ColorChange());
            records.push_back(test::S(0, 0));
            const int toX = next(halfWidth), toY = next(halfHeight);
            while (x != toX || y != toY) {
                const int dx = std::clamp(toX - x, -100, 100), dy = std::clamp(toY - y, -100, 100);
                records.push_back(test::Jump());
                records.push_back(test::S(dx, dy));
                x += dx;
                y += dy;
            }
        }
        for (int i = 0; i < stitchesEach; ++i) {
            int dx = next(reach), dy = next(reach);
            if (x + dx > halfWidth || x + dx < -halfWidth) dx = -dx;
            if (y + dy > halfHeight || y + dy < -halfHeight) dy = -dy;
            x += dx;
            y += dy;
            records.push_back(test::S(dx, dy));
        }
    }
    records.push_back(test::End());
    auto block = test::MakeBlock(records, sections);
    for (int section = 0; section < sections; ++section) {
        SetChartColour(block->layers[std::size_t(section)],
                       QColor::fromHsv(section * 360 / sections, 255, 160 + section % 3 * 40));
    }
    return block;
}

// The picture of draw on a white canvas in the 0.1 mm mapping, turned upside down if flipped.
QImage Draw(const std::function<void(QPainter&)>& draw, QPoint origin, int dpi, bool flipped) {
    QImage canvas = test::MakeCanvas(kTallCanvas, dpi);
    QPainter dc(&canvas);
    const QTransform mapping = CTenthMmMapping(canvas).Transform(origin);
    dc.setWorldTransform(flipped ? QTransform::fromScale(1, -1) * mapping : mapping);
    draw(dc);
    dc.end();
    return canvas;
}

int DifferentPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

}  // namespace

class TestRasterBands : public QObject {
    Q_OBJECT

private slots:
    // Each section alone is too small to be drawn in bands; the whole design is far above that
    // size, and in the last row above what one batch holds.
    void bandsDrawWhatTheSectionsDrawOneByOne_data() {
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("flipped");
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("stitchesEach");
        QTest::addColumn<int>("freeThreads");
        const QPoint centre(250, 450);
        const int quarter = int(kMinBandSegments / 4);
        QTest::newRow("inside") << centre << 100 << 254 << false << 6 << quarter << -1;
        QTest::newRow("over every edge") << centre << 260 << 254 << false << 6 << quarter << -1;
        QTest::newRow("between pixels at screen resolution")
            << QPoint(240, 470) << 270 << 96 << false << 6 << quarter << -1;
        QTest::newRow("upside down")
            << QPoint(250, 300) << 120 << 254 << true << 6 << quarter << -1;
        QTest::newRow("more points than a batch")
            << centre << 100 << 254 << false << 40 << 7000 << -1;
        QTest::newRow("one thread of the pool free")
            << centre << 100 << 254 << false << 6 << quarter << 1;
        QTest::newRow("no thread of the pool free")
            << centre << 100 << 254 << false << 6 << quarter << 0;
    }
    void bandsDrawWhatTheSectionsDrawOneByOne() {
        QFETCH(QPoint, origin);
        QFETCH(int, zoom);
        QFETCH(int, dpi);
        QFETCH(bool, flipped);
        QFETCH(int, sections);
        QFETCH(int, stitchesEach);
        QFETCH(int, freeThreads);
        const auto block = ColouredWalk(sections, stitchesEach, 30, 230, 430);
        const CDrawCtrl ctrl;
        const QImage whole = [&] {
            const test::CBusyWorkers busy(freeThreads);
            return Draw([&](QPainter& dc) { ctrl.DrawData(*block, dc, zoom); }, origin, dpi,
                        flipped);
        }();
        const QImage oneByOne = Draw(
            [&](QPainter& dc) {
                for (int k = 0; k < sections; ++k) ctrl.DrawLayer(*block, k, dc, zoom);
            },
            origin, dpi, flipped);
        QVERIFY(test::InkCount(oneByOne) > kTallCanvas.width() * kTallCanvas.height() / 4);
        QCOMPARE(DifferentPixels(whole, oneByOne), 0);
    }

    // Jumps shown dotted go through the painter, so the stitches kept for the threads must be
    // drawn before the dotted lines of their colour, and those of the next colour after them.
    void shownJumpsLieBetweenTheirColourAndTheNext() {
        using test::Jump;
        using test::S;
        std::vector<tagStatchData> records;
        // Enough stitches to be drawn in bands, to and fro above the lines looked at.
        for (std::size_t i = 0; i < 2 * kMinBandSegments; ++i) {
            records.push_back(S(0, i % 2 ? 40 : -40));
        }
        for (int i = 0; i < 3; ++i) records.push_back(S(-50, -100));
        // On the device: the first colour sews row 750 from column 100 to 200 and jumps back
        // along row 770; the second colour jumps along row 750 and sews row 770.
        records.insert(records.end(),
                       {S(100, 0), S(0, -20), Jump(), S(-100, 0), test::ColorChange(), S(0, 20),
                        S(0, 0), Jump(), S(100, 0), S(0, 0), S(0, -20), S(-100, 0), test::End()});
        auto block = test::MakeBlock(records, 2);
        SetChartColour(block->layers[0], Qt::red);
        SetChartColour(block->layers[1], Qt::blue);
        CDrawCtrl ctrl;
        ctrl.showJumps = 1;
        const QImage picture =
            Draw([&](QPainter& dc) { ctrl.DrawData(*block, dc, 100); }, {250, 450}, 254, false);
        const QImage dottedOverSewn = picture.copy(110, 750, 80, 1);
        QVERIFY(test::CountPixels(dottedOverSewn, test::Is(Qt::blue)) > 20);
        QVERIFY(test::CountPixels(dottedOverSewn, test::Is(Qt::red)) > 20);
        QCOMPARE(test::CountPixels(picture.copy(100, 770, 100, 1), test::Is(Qt::blue)), 100);
    }
};

int RunRasterBandsTests(int argc, char** argv) {
    TestRasterBands tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace tessel

#include "raster_bands_test.moc"

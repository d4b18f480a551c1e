// The thick picture of the stitches painted in tiles on several threads against the painter's own
// picture, pixel for pixel, for the kinds of seams that the pieces and the knots have to get right.
#include "print/tiled_polylines.h"
#include "print/polyline_recorder.h"
#include "print/stitch_outline.h"
#include "render/tenth_mm_mapping.h"
#include "tests/support/design_builder.h"

#include <cmath>
#include <cstdint>

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace tessel {
namespace {

enum class Walk { kFree, kAlongRows, kTurningBack, kStopping, kJumpingAndChangingColour };

// A seam wandering in steps of up to reach units each way, kept inside 200 x 200 mm.
std::unique_ptr<CEmbData> Wander(std::uint32_t seed, int reach, int stitches, Walk walk) {
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(2 * range + 1)) - range;
    };
    std::vector<tagStatchData> records;
    int colours = 1;
    int x = 0, y = 0;
    for (int i = 0; i < stitches; ++i) {
        int dx = next(reach), dy = next(reach);
        if (walk == Walk::kAlongRows) dy = i % 40 == 0 ? reach : 0;
        if (walk == Walk::kTurningBack && i % 4 == 1) {
            dx = -records.back().dx;
            dy = -records.back().dy;
        }
        if (walk == Walk::kStopping && i % 7 == 0) dx = dy = 0;
        if (x + dx > 1000 || x + dx < -1000) dx = -dx;
        if (y + dy > 1000 || y + dy < -1000) dy = -dy;
        x += dx;
        y += dy;
        if (walk == Walk::kJumpingAndChangingColour && i % 300 == 299) {
            const bool change = i % 600 == 599;
            colours += change ? 1 : 0;
            records.push_back(change ? test::ColorChange() : test::Jump());
        }
        records.push_back(test::S(dx, dy));
    }
    records.push_back(test::End());
    auto design = test::MakeBlock(records, colours);
    design->UpdateBounds();
    return design;
}

class TiledPolylinesTest : public QObject {
    Q_OBJECT

private slots:
    void PaintsThePaintersOwnPixels_data() {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("reach");
        QTest::addColumn<int>("stitches");
        QTest::addColumn<int>("walk");
        // Short steps give sharp turns between short segments, where the stroker rounds the
        // inside of the turn too and the whole polyline leaves pixels white that its pieces
        // painted one by one would set; seed 1033 has such a turn on the first point of a piece.
        QTest::newRow("short stitches") << 1033 << 25 << 53000 << int(Walk::kFree);
        QTest::newRow("tiny stitches") << 7 << 3 << 20000 << int(Walk::kFree);
        QTest::newRow("long stitches") << 11 << 120 << 20000 << int(Walk::kFree);
        // Joints where the sides go straight on, so that the stroker joins nothing.
        QTest::newRow("along rows") << 13 << 40 << 20000 << int(Walk::kAlongRows);
        QTest::newRow("turning straight back") << 17 << 30 << 20000 << int(Walk::kTurningBack);
        // Points that repeat the one before: the pieces must still share a segment.
        QTest::newRow("stopping on the spot") << 19 << 20 << 20000 << int(Walk::kStopping);
        // Many polylines, long and short, each with its own rounded ends.
        QTest::newRow("jumps and colour changes")
            << 23 << 25 << 20000 << int(Walk::kJumpingAndChangingColour);
    }
    void PaintsThePaintersOwnPixels() {
        QFETCH(int, seed);
        QFETCH(int, reach);
        QFETCH(int, stitches);
        QFETCH(int, walk);
        const auto design = Wander(std::uint32_t(seed), reach, stitches, Walk(walk));
        const RECT bounds = design->GetRect();
        const RECT area{bounds.left - 40, bounds.top + 40, bounds.right + 40, bounds.bottom - 40};
        const CTenthMmMapping screen(kOutlineDpi, kOutlineDpi);
        const QSize size(int(std::ceil((area.right - area.left) * screen.PixelsPerUnitX())),
                         int(std::ceil((area.top - area.bottom) * screen.PixelsPerUnitY())));

        QImage painted(size, QImage::Format_RGB32);
        painted.fill(Qt::white);
        DrawThickStitches(*design, painted, area);

        CPolylineRecorder recorder(size, kOutlineDpi);
        DrawThickStitches(*design, recorder, area);
        QVERIFY(!recorder.Incomplete());
        QImage tiled(size, QImage::Format_RGB32);
        tiled.fill(Qt::white);
        PaintPolylinesInTiles(tiled, recorder.Polylines());

        QVERIFY(painted.height() > 64);
        QVERIFY(painted != QImage(size, QImage::Format_RGB32));
        int differing = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                differing += painted.pixel(x, y) != tiled.pixel(x, y) ? 1 : 0;
            }
        }
        QCOMPARE(differing, 0);
    }

    void RecordsOnlyPolylines() {
        CPolylineRecorder recorder(QSize(100, 100), kOutlineDpi);
        {
            QPainter dc(&recorder);
            QPen pen(Qt::black, 7);
            pen.setCosmetic(true);
            dc.setPen(pen);
            dc.setWorldTransform(QTransform::fromScale(2, -2));
            const QPoint points[] = {{1, 2}, {3, 4}, {5, 2}};
            dc.drawPolyline(points, 3);
        }
        QVERIFY(!recorder.Incomplete());
        QCOMPARE(recorder.Polylines().size(), std::size_t(1));
        const tagRecordedPolyline& line = recorder.Polylines().front();
        QCOMPARE(line.points, (std::vector<QPoint>{{1, 2}, {3, 4}, {5, 2}}));
        QCOMPARE(line.pen.widthF(), 7.0);
        QCOMPARE(line.transform, QTransform::fromScale(2, -2));

        // Anything else leaves the record short of the picture.
        CPolylineRecorder other(QSize(100, 100), kOutlineDpi);
        {
            QPainter dc(&other);
            dc.drawLine(0, 0, 10, 10);
        }
        QVERIFY(other.Incomplete());
    }
};

}  // namespace

int RunTiledPolylinesTests(int argc, char** argv) {
    TiledPolylinesTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "tiled_polylines_test.moc"

// The outline of the stitches: which pixels of the thick picture are kept, how they are chained,
// and where the chains lie against the design.
#include "print/stitch_outline.h"
#include "tests/support/design_builder.h"

#include <iterator>

#include <QImage>
#include <QtTest>

namespace tessel {
namespace {

QImage Block(int width, int height, QRect dark) {
    QImage picture(width, height, QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    for (int y = dark.top(); y <= dark.bottom(); ++y)
        for (int x = dark.left(); x <= dark.right(); ++x) picture.setPixel(x, y, qRgb(0, 0, 0));
    return picture;
}

class StitchOutlineTest : public QObject {
    Q_OBJECT

private slots:
    void KeepsTheEdgesOfABlockAsOneChain() {
        COutlineMask mask = BuildMask(Block(8, 6, QRect(1, 1, 5, 3)));
        MarkOutline(mask);
        int kept = 0;
        for (std::uint8_t cell : mask.cells) kept += cell;
        // The 5 x 3 block keeps its ring of 12 pixels; its inside pixel is dropped.
        QCOMPARE(kept, 12);
        QCOMPARE(mask.At(3, 4), std::uint8_t(0));

        const std::vector<std::vector<QPoint>> chains = TraceOutline(mask);
        QCOMPARE(chains.size(), std::size_t(1));
        QCOMPARE(chains[0].size(), std::size_t(12));
        QCOMPARE(chains[0].front(), QPoint(1, 1));
        QCOMPARE(chains[0][1], QPoint(2, 1));  // to the right first
        for (std::uint8_t cell : mask.cells) QCOMPARE(cell, std::uint8_t(0));
    }

    void AThinLineIsItsOwnOutline() {
        COutlineMask mask = BuildMask(Block(10, 3, QRect(1, 1, 7, 1)));
        MarkOutline(mask);
        const std::vector<std::vector<QPoint>> chains = TraceOutline(mask);
        QCOMPARE(chains.size(), std::size_t(1));
        QCOMPARE(chains[0].front(), QPoint(1, 1));
        QCOMPARE(chains[0].back(), QPoint(7, 1));
    }

    // A 32-bit picture is read colour by colour, as its grey conversion reads it: more colours
    // than it remembers at once, each met again after the others, greys either side of the
    // threshold, and colours that turn dark only by their weight in the grey.
    void ReadsEveryColourAsItsGreyPictureDoes() {
        const QRgb colours[] = {qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(127, 127, 127),
                                qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),
                                qRgb(0, 0, 255),     qRgb(120, 140, 100), qRgb(200, 60, 200)};
        const int count = int(std::size(colours));
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
            QImage picture(count * 3, 4, format);
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, colours[(x * (y + 2)) % count]);
            }
            const COutlineMask read = BuildMask(picture);
            const COutlineMask grey = BuildMask(picture.convertToFormat(QImage::Format_Grayscale8));
            QCOMPARE(read.cells, grey.cells);
            int dark = 0;
            for (std::uint8_t cell : read.cells) dark += cell;
            QVERIFY(dark > 0 && dark < count * 3 * 4);
        }
    }

    void OutlineSurroundsTheStitchesWhereTheyLie() {
        // A 100 mm seam from the origin to the right.
        auto line = test::MakeLine(1000, 0, 20);
        QVERIFY(line->IsAnalyzed());
        const std::vector<QPolygonF> outline = StitchOutline(*line, RECT{-100, 100, 1100, -100});
        QVERIFY(!outline.empty());
        QRectF box;
        for (const QPolygonF& chain : outline) box |= chain.boundingRect();
        // The outline lies evenly about the seam, half a stitch width out (7 pixels of 0.26 mm).
        QVERIFY2(qAbs(box.center().y()) <= 1.5, qPrintable(QString::number(box.center().y())));
        QVERIFY2(qAbs(box.center().x() - 500) <= 1.5,
                 qPrintable(QString::number(box.center().x())));
        QVERIFY(box.height() > 12 && box.height() < 25);
        QVERIFY(box.width() > 1010 && box.width() < 1025);
    }

    void NothingForAnUncheckedStreamOrAnEmptyArea() {
        CEmbData unchecked;
        QVERIFY(StitchOutline(unchecked, RECT{-100, 100, 100, -100}).empty());
        auto line = test::MakeLine(500, 0, 5);
        QVERIFY(StitchOutline(*line, RECT{100, 100, 100, -100}).empty());
    }
};

}  // namespace

int RunStitchOutlineTests(int argc, char** argv) {
    StitchOutlineTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "stitch_outline_test.moc"

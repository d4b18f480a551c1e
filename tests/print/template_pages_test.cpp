// The template pages as they come out of a PDF file or a picture: how many there are, that they
// measure 1:1, where the grid lies and that no part of the section is lost between two pages.
#include "tests/print/pdf_pages.h"

#include "print/page_image.h"
#include "print/scale_check.h"

#include <QtTest>

namespace tessel {
namespace {

using test::CPrintedPdf;

// A seam 30 mm above the centre across the width of a section of 2 x half mm, reached by a
// stitch up from the origin; or, down, 30 mm right of the centre over its height.
std::unique_ptr<CEmbData> Seam(int half, bool down = false) {
    const auto step = [down](int along, int aside) {
        return down ? test::S(aside, along) : test::S(along, aside);
    };
    std::vector<tagStatchData> records(6, step(0, 50));
    const int steps = half / 50;
    records.insert(records.end(), steps, step(-50, 0));
    records.insert(records.end(), 2 * steps, step(50, 0));
    records.push_back(test::End());
    auto seam = test::MakeBlock(records);
    seam->UpdateBounds();
    return seam;
}

class TemplatePagesTest : public QObject {
    Q_OBJECT

private slots:
    void CountsPagesOnPaper_data() {
        QTest::addColumn<bool>("letter");
        QTest::addColumn<double>("unitX");
        QTest::addColumn<double>("unitY");
        QTest::addColumn<bool>("area");
        QTest::addColumn<int>("pages");
        // Printing areas: A4 195 x 280 mm (body 255 mm high), Letter 201 x 262 mm (body 237 mm).
        QTest::newRow("A4 one page") << false << 180.0 << 180.0 << true << 2;
        QTest::newRow("A4 two across") << false << 220.0 << 180.0 << true << 3;
        QTest::newRow("A4 tall fits") << false << 180.0 << 250.0 << true << 2;
        QTest::newRow("A4 three by two") << false << 400.0 << 300.0 << true << 7;
        QTest::newRow("A4 no overall area") << false << 180.0 << 180.0 << false << 1;
        QTest::newRow("A4 units below 0.1 mm") << false << 0.0 << 0.0 << true << 2;
        QTest::newRow("Letter one page") << true << 180.0 << 180.0 << true << 2;
        QTest::newRow("Letter two across") << true << 220.0 << 180.0 << true << 3;
        QTest::newRow("Letter tall is two down") << true << 180.0 << 250.0 << true << 3;
        QTest::newRow("Letter two by two") << true << 400.0 << 300.0 << true << 5;
    }
    void CountsPagesOnPaper() {
        QFETCH(bool, letter);
        QFETCH(double, unitX);
        QFETCH(double, unitY);
        QFETCH(bool, area);
        QFETCH(int, pages);
        auto seam = Seam(500);
        const tagPrintSource source{
            seam.get(), test::Layout(unitX, unitY, 3, 2, area ? 1000 : 0, area ? 800 : 0), 1,
            "count"};
        CPrintedPdf pdf(source, letter ? QPageSize::Letter : QPageSize::A4);
        QVERIFY(pdf.printed);
        QCOMPARE(pdf.expectedPages, pages);
        QCOMPARE(pdf.PageCount(), pages);
    }

    void GridAndScaleCheckMeasureTrueMillimetres() {
        auto seam = Seam(500);
        CPrintedPdf pdf({seam.get(), test::Layout(120, 120), 1, "scale"});
        QVERIFY(pdf.printed);
        const QImage page = pdf.Page(1);

        // Vertical grid lines, in a band of the page body away from the section.
        std::vector<double> grid =
            test::Middles(test::Columns(page, 240, 500, 50, test::IsGridGrey));
        QVERIFY2(grid.size() >= 15, qPrintable(QString::number(grid.size())));
        for (std::size_t i = 0; i + 10 < grid.size(); ++i) {
            const double span = grid[i + 10] - grid[i];
            QVERIFY2(qAbs(span - 1000) <= 2,
                     qPrintable(QStringLiteral("100 mm span %1").arg(span)));
        }

        // The square's sides: the two columns where its dashes stand, 50 mm apart, with a dash
        // at each corner.
        const tagPageRect rect{0, 0, 1949, -2800};
        const std::optional<QRectF> place =
            ScaleCheckPlace(rect, QRectF(374, -2025, 1200, 1200), [](const QRectF&) { return 0; });
        QVERIFY(place);
        const int top = 85 - int(place->bottom());
        const int dashes = kScaleCheckDashes * kScaleCheckDash;
        std::vector<double> sides = test::Middles(
            test::Columns(page, top, top + kScaleCheckSide, dashes - 10, test::IsInk));
        QCOMPARE(sides.size(), std::size_t(2));
        QVERIFY2(qAbs(sides[1] - sides[0] - kScaleCheckSide) <= 2,
                 qPrintable(QString::number(sides[1] - sides[0])));
        std::vector<double> edges = test::Middles(
            test::Rows(page, int(sides[0]) - 2, int(sides[1]) + 3, dashes - 10, test::IsInk));
        QCOMPARE(edges.size(), std::size_t(2));
        QVERIFY(qAbs(edges[1] - edges[0] - kScaleCheckSide) <= 2);
        for (const int y : {int(edges[0]) + 3, int(edges[1]) - 3}) {
            QVERIFY(test::IsInk(page, int(sides[0]), y));
            QVERIFY(test::IsInk(page, int(sides[1]), y));
        }
        // Drawn in its own colour, unlike the black outline and frame.
        const QImage colour = pdf.Page(1, false);
        QCOMPARE(colour.pixelColor(int(sides[0]), int(edges[0]) + 10).rgb() | 0x0f0f0f,
                 kScaleCheckColour.rgb() | 0x0f0f0f);
    }

    void ScaleCheckNeverHidesTheOutline_data() {
        QTest::addColumn<std::vector<QLineF>>("outline");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QRectF>("where");
        // The page body runs from -150 to -2700; the corners lie 3 mm inside it.
        const QRectF bottomLeft(30, -2670, 500, 500);
        QTest::newRow("a corner free of frame and outline")
            << std::vector<QLineF>{} << QRectF(600, -2500, 1350, 2350) << bottomLeft;
        QTest::newRow("under the frame when no corner is free of it")
            << std::vector<QLineF>{} << QRectF(0, -2700, 1950, 2550) << bottomLeft;
        QTest::newRow("the first corner free of the outline")
            << std::vector<QLineF>{{0, -2300, 600, -2300}, {1300, -2500, 1950, -2500}}
            << QRectF(0, -2700, 1950, 2550) << QRectF(30, -680, 500, 500);
        // Lines cross every corner; the middle of the page is free.
        QTest::newRow("a free place away from the corners")
            << std::vector<QLineF>{{0, -400, 1950, -400}, {0, -2400, 1950, -2400}}
            << QRectF(0, -2700, 1950, 2550) << QRectF(30, -2370, 500, 500);
        QTest::newRow("a single dot is outline too")
            << std::vector<QLineF>{{300, -2500, 300, -2500},
                                   {0, -400, 1950, -400},
                                   {1400, -2500, 1950, -2500}}
            << QRectF() << QRectF(330, -2670, 500, 500);
    }
    void ScaleCheckNeverHidesTheOutline() {
        QFETCH(std::vector<QLineF>, outline);
        QFETCH(QRectF, frame);
        QFETCH(QRectF, where);
        const tagPageRect rect{0, 0, 1950, -2800};
        CPageImage image(1950, 2800);
        std::vector<QPolygonF> chains;
        for (const QLineF& line : outline) chains.push_back(QPolygonF({line.p1(), line.p2()}));
        image.SetOutline(chains);
        const auto meeting = [&](const QRectF& r) { return image.OutlineLinesMeeting(r); };
        QCOMPARE(*ScaleCheckPlace(rect, frame, meeting), where);
        QVERIFY(!ScaleCheckPlace({0, 0, 500, -2800}, QRectF(), meeting));
    }

    // Where outline lines cross every place, the square goes where they are fewest: among
    // upright lines 4 mm apart on the left of the page and 30 mm apart on the right.
    void ScaleCheckCrossesTheFewestOutlineLines() {
        const tagPageRect rect{0, 0, 1950, -2800};
        CPageImage image(1950, 2800);
        std::vector<QPolygonF> chains;
        for (double x = 5; x < 1950; x += x < 1000 ? 40 : 300) {
            chains.push_back(QPolygonF({QPointF(x, 0), QPointF(x, -2800)}));
        }
        image.SetOutline(chains);
        const auto meeting = [&](const QRectF& r) { return image.OutlineLinesMeeting(r); };
        const QRectF place = *ScaleCheckPlace(rect, QRectF(), meeting);
        QVERIFY2(place.left() >= 1000, qPrintable(QString::number(place.left())));
        // Neither upright side runs along a line.
        for (const QPolygonF& chain : chains) {
            QVERIFY(qAbs(chain.front().x() - place.left()) > 5);
            QVERIFY(qAbs(chain.front().x() - place.right()) > 5);
        }
    }

    // Pages of 195 x 280 mm cut a 210 mm section in two at 70 mm right of its centre, and pages
    // with a body of 237 mm a 240 mm section 30 mm below it; on smaller pages the same cuts would
    // run past the paper's edge, and the section is tiled instead.
    void NoPartOfTheSectionIsLostBetweenPages_data() {
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<int>("pageHeight");
        QTest::newRow("A4 split across") << false << 1950 << 2800;
        QTest::newRow("A5 tiled across") << false << 1330 << 1930;
        QTest::newRow("Letter split down") << true << 2009 << 2624;
        QTest::newRow("short page tiled down") << true << 2009 << 1500;
    }
    void NoPartOfTheSectionIsLostBetweenPages() {
        QFETCH(bool, down);
        QFETCH(int, pageWidth);
        QFETCH(int, pageHeight);
        const tagPageRect rect{0, 0, pageWidth, -pageHeight};
        auto seam = Seam(1000, down);
        const MultipleDesignInfo info = down ? test::Layout(150, 240) : test::Layout(210, 150);
        CEmbTesselPrint printer;
        printer.BeginPrinting(seam.get(), rect, &info);
        QCOMPARE(printer.TemplatePageCount(), 2);
        const int seamRow = -(rect.BodyTop() + printer.imageOrigin.y + 300);
        const int seamColumn = rect.left + printer.imageOrigin.x + 300;
        int inked = 0;
        for (int page = 1; page <= 2; ++page) {
            const QImage picture = test::PaintPage(printer, page, rect);
            const int length = down ? picture.height() : picture.width();
            for (int i = 0; i < length; ++i) {
                bool ink = false;
                for (int d = -12; d <= 12; ++d) {
                    ink |= down ? test::IsInk(picture, seamColumn + d, i)
                                : test::IsInk(picture, i, seamRow + d);
                }
                inked += ink ? 1 : 0;
            }
        }
        // 200 mm of seam and its stitch width; frames and the cut add a few lines.
        QVERIFY2(inked >= 2000 && inked <= 2060, qPrintable(QString::number(inked)));
    }

    // The grid is aligned on the section centre on each page, the second of a split included,
    // so the section's right edge (a whole 100 mm from the centre) falls on a grid line.
    void GridPassesThroughTheSectionCentre() {
        const tagPageRect rect{0, 0, 1950, -2800};
        auto seam = Seam(1000);
        const MultipleDesignInfo info = test::Layout(200, 150);
        CEmbTesselPrint printer;
        printer.BeginPrinting(seam.get(), rect, &info);
        for (int page = 1; page <= 2; ++page) {
            const QImage picture = test::PaintPage(printer, page, rect);
            const int centreRow = -(rect.BodyTop() + printer.imageOrigin.y);
            const std::vector<double> frames = test::Middles(
                test::Columns(picture, centreRow - 700, centreRow + 700, 500, test::IsInk));
            QVERIFY(!frames.empty());
            const std::vector<double> grid = test::Middles(
                test::Columns(picture, -rect.BodyTop(), -rect.BodyBottom(), 600, test::IsGridGrey));
            QVERIFY(grid.size() > 5);
            for (double x : grid) {
                const double offset = std::fmod(std::abs(x - frames.back()) + 1, 100);
                QVERIFY2(offset <= 2.5, qPrintable(QStringLiteral("page %1: line %2, frame %3")
                                                       .arg(page)
                                                       .arg(x)
                                                       .arg(frames.back())));
            }
        }
    }

    void DegenerateJobsPrintWithoutFailing_data() {
        QTest::addColumn<bool>("withDesign");
        QTest::addColumn<double>("unit");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("pageMm");
        QTest::addColumn<int>("pages");
        QTest::newRow("no stitches") << false << 180.0 << 3 << 0.0 << 2;
        QTest::newRow("zero count") << true << 180.0 << 0 << 0.0 << 2;
        QTest::newRow("no unit size") << true << 0.0 << 3 << 0.0 << 2;
        // 20 mm paper leaves a printing area of 5 x 3 mm, with no page body at all.
        QTest::newRow("tiny page") << true << 180.0 << 3 << 20.0 << 2;
    }
    void DegenerateJobsPrintWithoutFailing() {
        QFETCH(bool, withDesign);
        QFETCH(double, unit);
        QFETCH(int, count);
        QFETCH(double, pageMm);
        QFETCH(int, pages);
        auto seam = Seam(500);
        const tagPrintSource source{withDesign ? seam.get() : nullptr,
                                    test::Layout(unit, unit, count, count, 600, 600), 1, "odd"};
        CPrintedPdf pdf(source, QPageSize::A4, [pageMm](QPdfWriter& pages) {
            if (pageMm > 0) {
                pages.setPageSize(QPageSize(QSizeF(pageMm, pageMm), QPageSize::Millimeter));
            }
        });
        QVERIFY(pdf.printed);
        QCOMPARE(pdf.PageCount(), pages);
    }
};

}  // namespace

int RunTemplatePagesTests(int argc, char** argv) {
    TemplatePagesTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "template_pages_test.moc"

// The page count of a section and the scale of the summary page, including the sizes that leave
// nothing to divide by.
#include "print/emb_tessel_print.h"
#include "print/page_tiling.h"
#include "tests/print/pdf_pages.h"

#include <climits>

#include <QtTest>

namespace tessel {
namespace {

class PageTilingTest : public QObject {
    Q_OBJECT

private slots:
    void CountsPagesOfASection_data() {
        QTest::addColumn<int>("pw");
        QTest::addColumn<int>("ph");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("pages");
        // A page of 195 x 280 mm keeps 195 x 255 mm for the section.
        QTest::newRow("fits one page") << 1950 << 2800 << 1800 << 1800 << 1;
        QTest::newRow("two across") << 1950 << 2800 << 2200 << 1800 << 2;
        QTest::newRow("two down") << 1950 << 2800 << 1800 << 2800 << 2;
        QTest::newRow("three by two") << 1950 << 2800 << 4000 << 3000 << 6;
        QTest::newRow("as wide as the page needs two") << 1950 << 2800 << 1950 << 1000 << 2;
        // w + 1 units of section: exact multiples of the page fill their pages to the edge.
        QTest::newRow("exactly one page across") << 1950 << 2800 << 1949 << 1000 << 1;
        QTest::newRow("exactly two pages across") << 1950 << 2800 << 3899 << 1000 << 2;
        QTest::newRow("a unit over two pages across") << 1950 << 2800 << 3900 << 1000 << 3;
        QTest::newRow("exactly one body down") << 1950 << 2800 << 1000 << 2549 << 1;
        QTest::newRow("exactly three bodies down") << 1950 << 2800 << 1000 << 7649 << 3;
        QTest::newRow("a unit over three bodies down") << 1950 << 2800 << 1000 << 7650 << 4;
        QTest::newRow("unit sizes below 0.1 mm") << 1950 << 2800 << 0 << 0 << 1;
        QTest::newRow("no printable size") << 0 << 0 << 1800 << 1800 << 1;
        QTest::newRow("no page body") << 1950 << 250 << 1800 << 1800 << 1;
        QTest::newRow("negative size") << 1950 << 2800 << -500 << 1800 << 1;
        QTest::newRow("tiny pages saturate") << 1 << 251 << INT_MAX << INT_MAX << INT_MAX - 1;
    }
    void CountsPagesOfASection() {
        QFETCH(int, pw);
        QFETCH(int, ph);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, pages);
        QCOMPARE(CountPages(pw, ph, w, h), pages);
    }

    void SummaryScaleFitsTheGrid_data() {
        QTest::addColumn<int>("countX");
        QTest::addColumn<double>("unitX");
        QTest::addColumn<int>("countY");
        QTest::addColumn<double>("unitY");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<int>("scale");
        // Room 1450 x 1275 in portrait, 975 x 2050 in landscape, of a 195 x 255 mm body.
        QTest::newRow("3 x 2 of 180 mm") << 3 << 180.0 << 2 << 180.0 << true << 26;
        QTest::newRow("landscape") << 3 << 180.0 << 2 << 180.0 << false << 18;
        QTest::newRow("never above 100") << 1 << 50.0 << 1 << 50.0 << true << 100;
        QTest::newRow("no patterns across") << 0 << 180.0 << 2 << 180.0 << true << 35;
        QTest::newRow("unit below 0.1 mm") << 3 << 180.0 << 2 << 0.04 << true << 26;
        QTest::newRow("no grid at all") << 0 << 0.0 << 0 << 0.0 << true << 100;
    }
    void SummaryScaleFitsTheGrid() {
        QFETCH(int, countX);
        QFETCH(double, unitX);
        QFETCH(int, countY);
        QFETCH(double, unitY);
        QFETCH(bool, portrait);
        QFETCH(int, scale);
        const MultipleDesignInfo info = test::Layout(unitX, unitY, countX, countY, 1000, 1000);
        CEmbTesselPrint printer;
        printer.layoutInfo = &info;
        QCOMPARE(printer.FitScale(0, -150, 1950, -2700, portrait), scale);
    }

    void SummaryScaleIsZeroWithoutLayoutOrRoom() {
        CEmbTesselPrint printer;
        QCOMPARE(printer.FitScale(0, -150, 1950, -2700, true), 0);
        const MultipleDesignInfo info = test::Layout(180, 180, 3, 2, 540, 360);
        printer.layoutInfo = &info;
        // A page narrower than 50 mm has no room, and no negative scale turns the grid over.
        QCOMPARE(printer.FitScale(0, -150, 300, -2700, true), 0);
    }
};

}  // namespace

int RunPageTilingTests(int argc, char** argv) {
    PageTilingTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "page_tiling_test.moc"

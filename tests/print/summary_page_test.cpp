// The summary page: present only for a layout with an overall area, its grid of patterns drawn
// at the scale that fits the page.
#include "tests/print/pdf_pages.h"

#include <QtTest>

namespace tessel {
namespace {

using test::CPrintedPdf;

int LongestInkRun(const QImage& page) {
    int longest = 0;
    for (int y = 0; y < page.height(); ++y) {
        int run = 0;
        for (int x = 0; x < page.width(); ++x) {
            run = test::IsInk(page, x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

class SummaryPageTest : public QObject {
    Q_OBJECT

private slots:
    void GridOfPatternsIsDrawnToScale() {
        auto seam = test::MakeLine(500, 0, 10);
        CPrintedPdf pdf({seam.get(), test::Layout(180, 180, 3, 2, 545, 362), 1, "summary"});
        QCOMPARE(pdf.PageCount(), 2);
        // At 26 % three cells of 46.8 mm touch, and the width dimension spans them.
        const int run = LongestInkRun(pdf.Page(2));
        QVERIFY2(qAbs(run - 1404) <= 3, qPrintable(QString::number(run)));
        // The template page holds no line that long.
        QVERIFY(LongestInkRun(pdf.Page(1)) < 1300);
    }

    void GridShowsEachPatternsStitches() {
        // A diagonal from corner to corner of its 180 mm cell, about the hoop's centre; a level
        // line has no height, and the summary draws no stitches for it.
        std::vector<tagStatchData> records;
        for (int k = 0; k < 10; ++k) {
            records.push_back(test::Jump());
            records.push_back(test::S(-90, -90));
        }
        for (int k = 0; k < 20; ++k) records.push_back(test::S(90, 90));
        records.push_back(test::End());
        auto diagonal = test::MakeBlock(records);
        auto level = test::MakeLine(500, 0, 10);
        CPrintedPdf stitched({diagonal.get(), test::Layout(180, 180, 3, 2, 545, 362), 1, "quilt"});
        CPrintedPdf empty({level.get(), test::Layout(180, 180, 3, 2, 545, 362), 1, "quilt"});
        const QImage page = stitched.Page(2);
        const QImage boxes = empty.Page(2);
        int more = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x)
                more += test::IsInk(page, x, y) && !test::IsInk(boxes, x, y);
        }
        // Six diagonals of about 66 mm at 26 %, plus the hooping numbers.
        QVERIFY2(more > 1500, qPrintable(QString::number(more)));
    }

    void OnlyALayoutWithAnOverallAreaHasOne() {
        auto seam = test::MakeLine(500, 0, 10);
        for (auto [width, height, pages] :
             {std::tuple{545.0, 362.0, 2}, std::tuple{545.0, 0.0, 1}, std::tuple{0.0, 362.0, 1}}) {
            CPrintedPdf pdf({seam.get(), test::Layout(180, 180, 3, 2, width, height), 1, "area"});
            QCOMPARE(pdf.PageCount(), pages);
        }
    }
};

}  // namespace

int RunSummaryPageTests(int argc, char** argv) {
    SummaryPageTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "summary_page_test.moc"

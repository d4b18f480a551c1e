// The paper of a print job, from what the printer reports, and a job on the paper and margins
// a Letter printer gives: the templates stay 1:1 and the page count follows the paper.
#include "print/printer_paper.h"
#include "tests/print/pdf_pages.h"

#include "print/scale_check.h"

#include <QPrinter>
#include <QtTest>

namespace tessel {
namespace {

// The first two tests are tables of cases for choosing a paper and for finding one by name. The
// last prints a real job and measures the page in pixels of 0.1 mm.
class PrinterPaperTest : public QObject {
    Q_OBJECT

private slots:
    void JobGoesOnThePrintersOwnPaper_data() {
        // Paper ids travel as plain ints. Real ids start at 0, so -1 is free to mean none, and the
        // test below checks for >= 0.
        QTest::addColumn<int>("printerDefault");  // -1: the printer reports none
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<int>("picked");  // -1: nothing picked in Print Setup
        QTest::addColumn<int>("paper");
        // A3 and A5 are left out on purpose: the rows below pick them to tell a list without the
        // paper from an empty list.
        const QList<int> office{QPageSize::Letter, QPageSize::Legal, QPageSize::A4};
        QTest::newRow("Letter printer")
            << int(QPageSize::Letter) << office << -1 << int(QPageSize::Letter);
        QTest::newRow("A4 printer") << int(QPageSize::A4) << office << -1 << int(QPageSize::A4);
        QTest::newRow("picked paper the printer takes")
            << int(QPageSize::Letter) << office << int(QPageSize::A4) << int(QPageSize::A4);
        QTest::newRow("picked paper the printer does not take")
            << int(QPageSize::Letter) << office << int(QPageSize::A3) << int(QPageSize::Letter);
        // An empty list rules nothing out: the picked A5 wins here, while A3 above loses to the
        // printer's default because the list lacks it.
        QTest::newRow("printer that lists no sizes")
            << int(QPageSize::Letter) << QList<int>{} << int(QPageSize::A5) << int(QPageSize::A5);
        // Tabloid is the fallback handed to JobPaper, and no other row expects it, so a wrong fall
        // through to it shows up in the rows above.
        QTest::newRow("no printer: the locale's paper")
            << -1 << QList<int>{} << -1 << int(QPageSize::Tabloid);
    }
    void JobGoesOnThePrintersOwnPaper() {
        QFETCH(int, printerDefault);
        QFETCH(QList<int>, supported);
        QFETCH(int, picked);
        QFETCH(int, paper);
        tagPrinterPaper printer;
        if (printerDefault >= 0)
            printer.defaultSize = QPageSize(QPageSize::PageSizeId(printerDefault));
        for (int id : supported)
            printer.supportedSizes.append(QPageSize(QPageSize::PageSizeId(id)));
        std::optional<QPageSize> pickedSize;
        if (picked >= 0) pickedSize = QPageSize(QPageSize::PageSizeId(picked));
        QCOMPARE(JobPaper(printer, pickedSize, QPageSize(QPageSize::Tabloid)).id(),
                 QPageSize::PageSizeId(paper));
    }

    void PaperIsFoundByEveryNameItGoesBy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("paper");  // -1: no paper of that name
        QTest::newRow("key") << "A4" << int(QPageSize::A4);
        QTest::newRow("case and spaces") << " tab loid" << int(QPageSize::Tabloid);
        QTest::newRow("US Letter") << "US Letter" << int(QPageSize::Letter);
        QTest::newRow("US Legal") << "us legal" << int(QPageSize::Legal);
        QTest::newRow("other name") << "ANSI A" << int(QPageSize::Letter);
        QTest::newRow("whole name") << "Letter / ANSI A" << int(QPageSize::Letter);
        // Here US stands inside the name, not in front as in US Letter, and the envelope must
        // still be found.
        QTest::newRow("name with US inside") << "Envelope US 10" << int(QPageSize::Envelope10);
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("US alone") << "US" << -1;
        QTest::newRow("unknown") << "Foolscap Royal" << -1;
    }
    void PaperIsFoundByEveryNameItGoesBy() {
        QFETCH(QString, name);
        QFETCH(int, paper);
        const std::optional<QPageSize> found = PaperNamed(name);
        QCOMPARE(found ? int(found->id()) : -1, paper);
    }

    // A 180 x 250 mm section fits the body of an A4 page but takes two Letter pages down; the
    // printer's 6.35 mm margins on every side leave it its whole sheet otherwise.
    void LetterPrinterPrintsTheTemplatesAtActualSize() {
        // Two stitches of 5 mm are enough: the page count comes from the 180 x 250 mm section of
        // the layout, and so short a seam cannot pass for a side of the square.
        const auto seam = test::MakeBlock({test::S(0, 50), test::S(50, 0), test::End()});
        seam->UpdateBounds();
        // Letter less its margins is 203.2 x 266.7 mm, and the body is 25 mm lower, 241.7 mm. So
        // 180 mm takes one page across and 250 mm two down; the overall area of 400 x 600 adds the
        // summary, 3 pages in all.
        const tagPrintSource source{seam.get(), test::Layout(180, 250, 2, 2, 400, 600), 1,
                                    "border.tly"};
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("letter.pdf"));
        QPrinter device(QPrinter::HighResolution);
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(path);
        device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(6.35, 6.35, 6.35, 6.35),
                                         QPageLayout::Millimeter));
        CEmbTesselPrint printer;
        QVERIFY(PrintJob(printer, source, device));
        QCOMPARE(CountJobPages(source, device), 3);

        test::CPrintedPdf pdf(path);
        QCOMPARE(pdf.PageCount(), 3);
        const QImage page = pdf.Page(1);
        // The raster holds the whole 215.9 x 279.4 mm sheet, so the positions below must add the
        // printer's margin, 6.35 mm or about 64 pixels.
        QCOMPARE(page.size(), QSize(2159, 2794));
        // The square sits in the bottom-left corner of the body, 3 mm in from its edges.
        const int left = 64 + 30;
        const int bottom = 2794 - 64 - kFooterBand - 30;
        // The band stops 10 pixels short of the square's top and bottom sides. A column needs 300
        // inked rows of 480, not all of them, because the sides are dashed.
        const std::vector<double> sides =
            test::Middles(test::Columns(page, bottom - 490, bottom - 10, 300, test::IsInk));
        // Further columns may pass to the right, so only the two leftmost are taken for the
        // square. The size is tested first because a shorter list must not be indexed.
        QVERIFY2(sides.size() >= 2 && qAbs(sides[0] - left) <= 2,
                 qPrintable(QString::number(sides.empty() ? -1 : sides[0])));
        // This is the 1:1 check. Shrinking the sheet to fit the printable width would scale by
        // 2032 / 2159 and turn a side of 500 pixels into about 471, far outside the 2 pixels
        // allowed.
        QVERIFY2(qAbs(sides[1] - sides[0] - kScaleCheckSide) <= 2,
                 qPrintable(QString::number(sides[1] - sides[0])));
    }
};

}  // namespace

int RunPrinterPaperTests(int argc, char** argv) {
    PrinterPaperTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "printer_paper_test.moc"

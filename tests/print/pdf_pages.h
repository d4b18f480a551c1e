// Layouts printed into PDF files and read back as the paper would show them: the page count, and
// each page rasterised at 254 dpi, where one pixel is 0.1 mm.
#pragma once

#include "print/emb_tessel_print.h"
#include "print/pdf_pages.h"
#include "print/print_job.h"
#include "tests/support/design_builder.h"

#include <functional>
#include <memory>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tessel::test {

// A layout of count patterns of unit mm along each axis; an overall area of 0 x 0 is a single
// pattern.
inline MultipleDesignInfo Layout(double unitX, double unitY, int countX = 1, int countY = 1,
                                 double width = 0, double height = 0) {
    MultipleDesignInfo info;
    info.savedX = {true, 100, countX, unitX, unitX, countX * unitX, 0};
    info.savedY = {true, 100, countY, unitY, unitY, countY * unitY, 0};
    info.infoPresent = 1;
    info.savedWidth = width;
    info.savedHeight = height;
    return info;
}

class CPrintedPdf {
public:
    // Prints source onto paper into a file of the test's own folder; the device is handed to
    // shape before printing, for pages of other sizes.
    CPrintedPdf(const tagPrintSource& source, QPageSize::PageSizeId paper = QPageSize::A4,
                const std::function<void(QPdfWriter&)>& shape = {}) {
        path = folder.filePath(QStringLiteral("pages.pdf"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        auto pages = MakePdfPages(&file, QPageSize(paper));
        if (shape) shape(*pages);
        CEmbTesselPrint printer;
        printed = PrintJob(printer, source, *pages);
        expectedPages = CountJobPages(source, *pages);
        pages.reset();
        printed = file.flush() && printed;
    }

    // A PDF file that was written elsewhere.
    explicit CPrintedPdf(const QString& written) : path(written), printed(true) {}

    int PageCount() const {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        info.waitForFinished();
        for (const QByteArray& line : info.readAllStandardOutput().split('\n')) {
            if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
        }
        return -1;
    }

    // The page in grey (or in colour) at 254 dpi, the whole sheet with its unprintable edges.
    QImage Page(int page, bool grey = true) const {
        const QString stem = folder.filePath(QStringLiteral("page%1").arg(page));
        QStringList arguments{QStringLiteral("-r"), QStringLiteral("254")};
        if (grey) arguments << QStringLiteral("-gray");
        arguments << QStringLiteral("-png") << QStringLiteral("-singlefile") << QStringLiteral("-f")
                  << QString::number(page) << QStringLiteral("-l") << QString::number(page) << path
                  << stem;
        QProcess raster;
        raster.start(QStringLiteral("pdftoppm"), arguments);
        raster.waitForFinished(60000);
        const QImage picture(stem + QStringLiteral(".png"));
        return grey ? picture.convertToFormat(QImage::Format_Grayscale8) : picture;
    }

    QTemporaryDir folder;
    QString path;
    bool printed = false;
    int expectedPages = 0;
};

// Pixels of the page that are black ink, and of the grey of the grid.
inline bool IsInk(const QImage& page, int x, int y) { return page.constScanLine(y)[x] < 100; }
inline bool IsGridGrey(const QImage& page, int x, int y) {
    const int v = page.constScanLine(y)[x];
    return v > 150 && v < 240;
}

// The columns where at least minimum pixels of the band of rows pass test, and the rows where
// as many of the band of columns do.
inline std::vector<int> Columns(const QImage& page, int top, int bottom, int minimum,
                                bool (*test)(const QImage&, int, int)) {
    std::vector<int> columns;
    for (int x = 0; x < page.width(); ++x) {
        int n = 0;
        for (int y = top; y < bottom; ++y) n += test(page, x, y) ? 1 : 0;
        if (n >= minimum) columns.push_back(x);
    }
    return columns;
}

// Runs of neighbouring columns as their middles.
inline std::vector<double> Middles(const std::vector<int>& columns) {
    std::vector<double> middles;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= columns.size(); ++i) {
        if (i == columns.size() || columns[i] != columns[i - 1] + 1) {
            if (start < columns.size()) middles.push_back((columns[start] + columns[i - 1]) / 2.0);
            start = i;
        }
    }
    return middles;
}

inline std::vector<int> Rows(const QImage& page, int left, int right, int minimum,
                             bool (*test)(const QImage&, int, int)) {
    std::vector<int> rows;
    for (int y = 0; y < page.height(); ++y) {
        int n = 0;
        for (int x = left; x < right; ++x) n += test(page, x, y) ? 1 : 0;
        if (n >= minimum) rows.push_back(y);
    }
    return rows;
}

// A page of the print object drawn straight into a picture at 254 dpi, for looking at how the
// pages are cut without going through a file.
inline QImage PaintPage(const CEmbTesselPrint& printer, int page, const tagPageRect& rect) {
    QImage picture(rect.Width(), rect.top - rect.bottom, QImage::Format_Grayscale8);
    picture.setDotsPerMeterX(10000);
    picture.setDotsPerMeterY(10000);
    picture.fill(Qt::white);
    QPainter dc(&picture);
    dc.setWorldTransform(QTransform::fromScale(1, -1));
    printer.PrintPage(dc, page, rect);
    return picture;
}

}  // namespace tessel::test

#include "print/print_job.h"

#include "document/tessel_tool_doc.h"
#include "print/emb_tessel_print.h"
#include "render/tenth_mm_mapping.h"

#include <algorithm>

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

namespace tessel {
namespace {

// The title sits at this point of every template page, inside the header band.
constexpr int kHeaderX = 70;
constexpr int kHeaderY = -70;

}  // namespace

tagPrintSource DocumentPrintSource(CTesselToolRDoc& doc) {
    return {&doc.Design(), doc.StoreMultipleDesignInfo(), doc.UnitMode(), doc.Title()};
}

tagPageRect PrintableRect(const QPagedPaintDevice& device) {
    const POINT corner = CTenthMmMapping(device).ToLogical(QPoint(device.width(), device.height()));
    return {0, 0, std::max(corner.x, 0), std::min(corner.y, 0)};
}

int CountJobPages(const tagPrintSource& source, const QPagedPaintDevice& device) {
    const tagPageRect rect = PrintableRect(device);
    const tagSectionSize section = SectionOf(source.layout);
    const int pages =
        CountPages(rect.Width(), rect.top - rect.bottom, section.width - 1, section.height - 1);
    return pages + (source.HasSummaryPage() ? 1 : 0);
}

bool PrintJob(CEmbTesselPrint& printer, const tagPrintSource& source, QPagedPaintDevice& device,
              int first, int last) {
    const int pages = CountJobPages(source, device);
    first = std::max(first, 1);
    last = last <= 0 ? pages : std::min(last, pages);
    QPainter dc;
    if (!dc.begin(&device)) return false;
    const tagPageRect rect = PrintableRect(device);
    printer.unitMode = source.unitMode;
    printer.BeginPrinting(source.design, rect, &source.layout);
    const bool ownTitle = !printer.title.empty();
    if (!ownTitle) printer.title = source.title;
    for (int page = first; page <= last; ++page) {
        if (page > first) device.newPage();
        dc.setWorldTransform(CTenthMmMapping(device).Transform());
        // Nothing lands on the unprintable edges, as on a printer.
        dc.setClipRect(QRect(rect.left, rect.bottom, rect.Width(), rect.top - rect.bottom));
        printer.PrintPage(dc, page, rect);
        printer.DrawHeader(dc, kHeaderX, kHeaderY);
        printer.DrawFooter(dc, page, rect);
    }
    if (!ownTitle) printer.title.clear();
    printer.EndPrinting();
    return dc.end();
}

tagPageRange PrinterPageRange(const QPrinter& device) {
    // The range of an earlier dialog stays in the printer; it holds only while the printer says
    // that a range is to be printed.
    if (device.printRange() != QPrinter::PageRange) return {};
    return {device.fromPage(), device.toPage()};
}

bool PrintJob(CEmbTesselPrint& printer, const tagPrintSource& source, QPrinter& device) {
    const tagPageRange range = PrinterPageRange(device);
    return PrintJob(printer, source, device, range.first, range.last);
}

}  // namespace tessel

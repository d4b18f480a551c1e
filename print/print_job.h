// One print job of a layout, as the single-pattern screen, its print preview and the tessel tool
// run it: the page count before the print dialog, then every page in turn onto a paged device.
#pragma once

#include "document/layout_types.h"

#include <cstdint>
#include <string>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace tessel {

class CEmbData;
class CEmbTesselPrint;
class CTesselToolRDoc;
struct tagPageRect;

// What a job prints: the merged design of one pattern, the layout record it belongs to, the
// unit of display and the header's title.
struct tagPrintSource {
    const CEmbData* design = nullptr;
    MultipleDesignInfo layout;
    std::int32_t unitMode = 1;
    std::string title;

    // The summary page is printed only for a layout with an overall area.
    bool HasSummaryPage() const { return layout.savedWidth != 0 && layout.savedHeight != 0; }
};

// The document's layout as it stands (the record is stored first, as a save would store it).
// The source refers to the document's design, so the document must outlive the job.
tagPrintSource DocumentPrintSource(CTesselToolRDoc& doc);

// The printing area of the device in the 0.1 mm, y-up mapping (left and top 0).
tagPageRect PrintableRect(const QPagedPaintDevice& device);
// The job's pages: the templates, and the summary page when the layout has an overall area.
int CountJobPages(const tagPrintSource& source, const QPagedPaintDevice& device);

// Prints pages first to last (0 for the job's last page) onto the device. False when the device
// cannot be painted on.
bool PrintJob(CEmbTesselPrint& printer, const tagPrintSource& source, QPagedPaintDevice& device,
              int first = 1, int last = 0);
// The same with the printer's own page range, as its print dialog left it.
bool PrintJob(CEmbTesselPrint& printer, const tagPrintSource& source, QPrinter& device);

// The first and last page of that range, 1 and 0 for the whole job.
struct tagPageRange {
    int first = 1;
    int last = 0;
};
tagPageRange PrinterPageRange(const QPrinter& device);

}  // namespace tessel

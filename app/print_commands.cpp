// Print, Quick Print and Print Preview of the single-pattern screen: the 1:1 templates of the
// shown pattern section and the layout's summary page.
#include "app/tessel_tool_app.h"

#include "app/frame/main_frame.h"
#include "document/tessel_tool_doc.h"
#include "print/emb_tessel_print.h"
#include "print/print_job.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tessel {

bool CTesselToolRApp::CanPrint() const {
    return currentScreen == kSinglePatternScreen && document->design.IsAnalyzed();
}

bool CTesselToolRApp::OnPrintCommand(int id) {
    if (id != ID_FILE_PRINT && id != ID_FILE_PRINT_DIRECT && id != ID_FILE_PRINT_PREVIEW) {
        return false;
    }
    if (!CanPrint()) return true;
    if (!printObject) printObject = std::make_unique<CEmbTesselPrint>();
    const tagPrintSource source = DocumentPrintSource(*document);
    QPrinter& device = Printer();
    switch (id) {
        case ID_FILE_PRINT: {
            const int pages = CountJobPages(source, device);
            QPrintDialog dialog(&device, frame.get());
            dialog.setMinMax(1, pages);
            device.setFromTo(1, pages);
            if (dialog.exec() == QDialog::Accepted) PrintJob(*printObject, source, device);
            break;
        }
        case ID_FILE_PRINT_DIRECT:
            device.setPrintRange(QPrinter::AllPages);
            PrintJob(*printObject, source, device);
            break;
        case ID_FILE_PRINT_PREVIEW: {
            QPrintPreviewDialog preview(&device, frame.get());
            connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                    [this, &source](QPrinter* shown) { PrintJob(*printObject, source, *shown); });
            frame->SetPrintPreview(true);
            preview.exec();
            frame->SetPrintPreview(false);
            break;
        }
    }
    return true;
}

}  // namespace tessel

// Print, Quick Print and Print Preview of the single-pattern screen: the 1:1 templates of the
// shown pattern section and the layout's summary page, on the printer's own paper.
#include "app/tessel_tool_app.h"

#include "app/frame/main_frame.h"
#include "document/tessel_tool_doc.h"
#include "print/emb_tessel_print.h"
#include "print/print_job.h"
#include "print/printer_paper.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tessel {

bool CTesselToolRApp::CanPrint() const {
    return currentScreen == kSinglePatternScreen && document->Design().IsAnalyzed();
}

void CTesselToolRApp::RunPrintJob(const tagPrintSource& source, QPrinter& device) {
    if (PrintJob(*printObject, source, device)) return;
    QMessageBox::warning(
        frame.get(), QStringLiteral("TesselTool"),
        tr("The templates could not be printed on \"%1\".")
            .arg(device.outputFormat() == QPrinter::NativeFormat ? device.printerName()
                                                                 : device.outputFileName()));
}

bool CTesselToolRApp::OnPrintCommand(int id) {
    if (id != ID_FILE_PRINT && id != ID_FILE_PRINT_DIRECT && id != ID_FILE_PRINT_PREVIEW) {
        return false;
    }
    if (!CanPrint()) return true;
    if (!printObject) printObject = std::make_unique<CEmbTesselPrint>();
    const tagPrintSource source = DocumentPrintSource(*document);
    QPrinter& device = Printer();
    device.setDocName(QString::fromStdString(source.title));
    switch (id) {
        case ID_FILE_PRINT: {
            UseJobPaper(device, pickedPaper);
            const QString printerBefore = device.printerName();
            const QPageSize paperBefore = device.pageLayout().pageSize();
            const int pages = CountJobPages(source, device);
            QPrintDialog dialog(&device, frame.get());
            dialog.setMinMax(1, pages);
            device.setFromTo(1, pages);
            if (dialog.exec() != QDialog::Accepted) break;
            // Another printer chosen in the dialog brings its own paper, unless the paper was
            // changed there too.
            if (device.printerName() != printerBefore &&
                device.pageLayout().pageSize().isEquivalentTo(paperBefore)) {
                UseJobPaper(device, pickedPaper);
            }
            RunPrintJob(source, device);
            break;
        }
        case ID_FILE_PRINT_DIRECT:
            if (device.outputFormat() == QPrinter::NativeFormat &&
                !QPrinterInfo::defaultPrinterName().isEmpty()) {
                device.setPrinterName(QPrinterInfo::defaultPrinterName());
            }
            UseJobPaper(device, pickedPaper);
            device.setPrintRange(QPrinter::AllPages);
            RunPrintJob(source, device);
            break;
        case ID_FILE_PRINT_PREVIEW: {
            UseJobPaper(device, pickedPaper);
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

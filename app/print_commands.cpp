// Print, Quick Print and Print Preview of the single-pattern screen: the 1:1 templates of the
// shown pattern section and the layout's summary page, on the printer's own paper.
#include "app/tessel_tool_app.h"

#include "app/frame/main_frame.h"
#include "document/tessel_tool_doc.h"
#include "files/whole_file_writer.h"
#include "print/emb_tessel_print.h"
#include "print/print_job.h"
#include "print/printer_paper.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <span>

namespace tessel {

bool CTesselToolRApp::CanPrint() const {
    return currentScreen == kSinglePatternScreen && document->Design().IsAnalyzed();
}

namespace {

// The error number of the write, 0 when the file holds the job whole. The pages are made in
// memory on the printer's page layout and the file takes its name only once every byte is on
// the drive, so that a print that fails, on a full drive say, leaves the file that was there.
int PrintToFile(CEmbTesselPrint& printObject, const tagPrintSource& source,
                const QPrinter& device) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter pages(&pdf);
        pages.setResolution(device.resolution());
        pages.setPageLayout(device.pageLayout());
        pages.setTitle(device.docName());
        pages.setCreator(device.creator());
        const tagPageRange range = PrinterPageRange(device);
        if (!PrintJob(printObject, source, pages, range.first, range.last)) return EIO;
    }
    const QByteArray& bytes = pdf.data();
    return WriteWholeFile(
        std::filesystem::path(QFile::encodeName(device.outputFileName()).toStdString()),
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  std::size_t(bytes.size())));
}

QString WriteFailure(int error) {
    return error == kReadBackDiffers ? QStringLiteral("the drive gave back other bytes")
                                     : QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

void CTesselToolRApp::RunPrintJob(const tagPrintSource& source, QPrinter& device) {
    if (device.outputFormat() == QPrinter::PdfFormat) {
        const int error = PrintToFile(*printObject, source, device);
        if (error == 0) return;
        QMessageBox::warning(
            frame.get(), QStringLiteral("TesselTool"),
            tr("The templates could not be printed to \"%1\": %2.")
                .arg(QDir::toNativeSeparators(device.outputFileName()), WriteFailure(error)));
        return;
    }
    if (PrintJob(*printObject, source, device)) return;
    QMessageBox::warning(
        frame.get(), QStringLiteral("TesselTool"),
        tr("The templates could not be printed on \"%1\".").arg(device.printerName()));
}

// The result says whether id was a print command, not whether anything was printed: a cancelled,
// failed or currently unavailable print returns true as well.
bool CTesselToolRApp::OnPrintCommand(int id) {
    if (id != ID_FILE_PRINT && id != ID_FILE_PRINT_DIRECT && id != ID_FILE_PRINT_PREVIEW) {
        return false;
    }
    if (!CanPrint()) return true;
    // Created by the first print command that can run, then kept for later ones.
    if (!printObject) printObject = std::make_unique<CEmbTesselPrint>();
    const tagPrintSource source = DocumentPrintSource(*document);
    QPrinter& device = Printer();
    device.setDocName(QString::fromStdString(source.title));
    switch (id) {
        case ID_FILE_PRINT: {
            UseJobPaper(device, pickedPaper);
            // Taken after UseJobPaper, so a different paper after the dialog means that it was
            // changed there.
            const QString printerBefore = device.printerName();
            const QPageSize paperBefore = device.pageLayout().pageSize();
            // Counted on the paper just set. The dialog then offers pages 1 to this count, all of
            // them preselected.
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
            // A device that writes to a file keeps its target, and without a default printer the
            // current one stays. The paper is set afterwards, because it has to suit the printer
            // finally used.
            if (device.outputFormat() == QPrinter::NativeFormat &&
                !QPrinterInfo::defaultPrinterName().isEmpty()) {
                device.setPrinterName(QPrinterInfo::defaultPrinterName());
            }
            UseJobPaper(device, pickedPaper);
            // Drops any page range the device still carries, so the whole job is printed.
            device.setPrintRange(QPrinter::AllPages);
            RunPrintJob(source, device);
            break;
        case ID_FILE_PRINT_PREVIEW: {
            UseJobPaper(device, pickedPaper);
            QPrintPreviewDialog preview(&device, frame.get());
            // Draws on the printer the preview passes in, whenever it asks for pages. It calls
            // PrintJob directly, so a failure here shows no message box. The captured source
            // outlives the preview, which ends within this block.
            connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                    [this, &source](QPrinter* shown) { PrintJob(*printObject, source, *shown); });
            // exec() blocks until the preview closes, so the frame is in preview state just for
            // that time.
            frame->SetPrintPreview(true);
            preview.exec();
            frame->SetPrintPreview(false);
            break;
        }
    }
    return true;
}

}  // namespace tessel

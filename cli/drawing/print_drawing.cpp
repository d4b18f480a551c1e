// tessel print: the 1:1 templates of a layout's pattern section and its summary page, as a PDF
// or on a printer of the system.
#include "cli/command.h"
#include "cli/design_io.h"
#include "cli/drawing/drawing_runs.h"
#include "cli/drawing/layout_record.h"
#include "cli/drawing_options.h"
#include "cli/machine_option.h"
#include "cli/options.h"
#include "document/controller/emb_ctrl.h"
#include "document/layout_file/layout_restore.h"
#include "model/design_tree/emb_data.h"
#include "print/emb_tessel_print.h"
#include "print/pdf_pages.h"
#include "print/print_job.h"
#include "print/printer_paper.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextStream>

#include <cmath>
#include <tuple>

namespace tessel::cli {
namespace {

// Where the pages went, for which hoop, and how they must be printed to stay 1:1.
void TellPrinted(const QString& where, int pages, const QPageSize& paper,
                 const tagMachineChoice& machine) {
    if (JsonAnswer()) {
        QJsonObject answer = MachineJson(machine);
        answer.insert(QStringLiteral("ok"), true);
        answer.insert(QStringLiteral("pages"), pages);
        answer.insert(QStringLiteral("paper"), paper.key());
        answer.insert(QStringLiteral("printedTo"), where);
        PrintJson(answer);
        return;
    }
    // The text form goes to standard error, so it cannot mix with a PDF written to standard
    // output.
    QTextStream(stderr) << where << ": " << pages << (pages == 1 ? " page" : " pages") << " on "
                        << paper.key() << " for " << MachineText(machine)
                        << "; print at actual size (100 %) and check the 50 mm square\n";
}

// A layout is printed as the program opens it for the model's hoop: refused when its design
// does not fit the hoop's sewing area, and when it was recorded for another hoop, taken for the
// model's hoop as the user agrees to, with each pattern cut to the hoop where it is larger.
bool FitToHoop(MultipleDesignInfo& layout, const CReadDesign& read, const QString& path,
               const tagMachineChoice& machine) {
    // Unless the record is valid on both axes, the file passes here without being measured against
    // the hoop, and its layout stays as it is.
    if (!read.info.savedX.valid || !read.info.savedY.valid) return true;
    const int hoop = HoopOf(machine);
    CEmbCtrl sewingArea;
    sewingArea.areaLimit = SewingAreaOf(hoop);
    // This comes before the comparison of hoop codes, so a design that is too large is refused
    // even when the file names the same hoop.
    if (!sewingArea.IsInsideLimit(read.design.GetRect())) {
        Fail(QStringLiteral("%1: larger than the sewing area of %2, which the program does not "
                            "open it for")
                 .arg(ShownPath(path), MachineText(machine)));
        return false;
    }
    if (read.file.hoopCode == hoop) return true;
    // Both new axes are worked out from the old pair before either is replaced; assigning them one
    // after the other from separate calls would mix old and new values.
    std::tie(layout.savedX, layout.savedY) =
        AxesForHoop(layout.savedX, layout.savedY, hoop, std::int32_t(layout.savedWidth),
                    std::int32_t(layout.savedHeight));
    if (JsonAnswer()) return true;
    QTextStream(stderr) << ShownPath(path) << ": laid out for " << HoopText(read.file.hoopCode)
                        << "; printed for " << HoopText(hoop)
                        << " as the program opens it there (patterns larger than the hoop are "
                           "cut to it)\n";
    return true;
}

// The job onto a printer of the system, on its own paper unless --paper names another.
int PrintOnPrinter(const tagPrintSource& source, const QString& name,
                   const std::optional<QPageSize>& paper, const tagMachineChoice& machine) {
    // An empty name, as when --printer is not given, selects the default printer.
    const QPrinterInfo info =
        name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        return Fail(
            name.isEmpty()
                ? QStringLiteral("no default printer is set up: give OUT.pdf, or "
                                 "--printer NAME (lpstat -p lists the printers)")
                : QStringLiteral("printer %1: no such printer (lpstat -p lists them)").arg(name));
    }
    QPrinter device(info, QPrinter::HighResolution);
    // The paper is settled before the job starts, because the page count and the paper told
    // afterwards are read from the same device.
    UseJobPaper(device, paper);
    device.setDocName(QString::fromStdString(source.title));
    CEmbTesselPrint printer;
    if (!PrintJob(printer, source, device)) {
        return Fail(QStringLiteral("printer %1: the job was not taken").arg(info.printerName()));
    }
    // The paper is read back from the device, so the message names what the printer uses even when
    // --paper was not given.
    TellPrinted(QStringLiteral("printer ") + info.printerName(), CountJobPages(source, device),
                device.pageLayout().pageSize(), machine);
    return kSuccess;
}

// Makes the whole PDF in memory and writes it to out in one step, so a failed PrintJob writes
// nothing there.
int PrintToPdf(const tagPrintSource& source, const QString& out, const QPageSize& paper,
               const tagMachineChoice& machine) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    auto pages = MakePdfPages(&pdf, paper);
    pages->setTitle(QString::fromStdString(source.title));
    CEmbTesselPrint printer;
    if (!PrintJob(printer, source, *pages)) {
        return Fail(QStringLiteral("%1: the pages cannot be made").arg(out));
    }
    const int count = CountJobPages(source, *pages);
    // The writer is destroyed before the buffer is read, so that whatever it writes on closing is
    // in pdf.data(). The page count needs the writer and is therefore taken first.
    pages.reset();
    if (!WriteOutputFile(out, pdf.data())) return kFailure;
    TellPrinted(ShownOutput(out), count, paper, machine);
    return kSuccess;
}

}  // namespace

// Checks paper, destination and machine in turn before it reads the design, so a wrong command
// line fails without touching the file. The layout then passes FitToHoop, and one source goes to
// either the printer or the PDF.
int RunPrint(const QCommandLineParser& parser) {
    const QStringList arguments = parser.positionalArguments();
    const QString path = arguments.at(0);
    std::optional<QPageSize> paper;
    if (parser.isSet(kPaper)) {
        paper = PaperNamed(parser.value(kPaper));
        if (!paper) {
            return UsageFail(QStringLiteral("--paper %1: must be %2")
                                 .arg(parser.value(kPaper), CommonPaperNames()));
        }
    }
    // With one argument and no --printer the job goes to the default printer: a second argument is
    // what selects a PDF.
    const bool onPrinter = arguments.size() == 1 || parser.isSet(kPrinter);
    if (arguments.size() == 2 && parser.isSet(kPrinter)) {
        return UsageFail(QStringLiteral("print either to OUT.pdf or to --printer, not both"));
    }
    const std::optional<tagMachineChoice> machine = MachineOption(parser);
    if (!machine) return MachineFailureCode(parser);
    CReadDesign read;
    std::optional<MultipleDesignInfo> layout = ReadLayoutRecord(path, read);
    if (!layout) return kFailure;
    // FitToHoop may replace the axes in layout, so it must run before source is built from it.
    if (!FitToHoop(*layout, read, path, *machine)) return kFailure;
    const QString title =
        path == QLatin1String("-") ? QStringLiteral("standard input") : QFileInfo(path).fileName();
    // source points into read.design, so read must stay alive until the job has ended.
    const tagPrintSource source{&read.design, *layout, 1, title.toStdString()};
    if (onPrinter) return PrintOnPrinter(source, parser.value(kPrinter), paper, *machine);
    // Only a PDF falls back on the locale's paper; for a printer an absent paper is passed on as
    // it is.
    return PrintToPdf(source, arguments.at(1), paper.value_or(LocalePaper()), *machine);
}

}  // namespace tessel::cli

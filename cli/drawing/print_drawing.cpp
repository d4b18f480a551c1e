// tessel print: the 1:1 templates of a layout's pattern section and its summary page, as a PDF.
#include "cli/command.h"
#include "cli/design_io.h"
#include "cli/drawing/drawing_runs.h"
#include "cli/drawing/layout_record.h"
#include "cli/drawing_options.h"
#include "model/design_tree/emb_data.h"
#include "print/emb_tessel_print.h"
#include "print/pdf_pages.h"
#include "print/print_job.h"

#include <QBuffer>
#include <QFileInfo>

namespace tessel::cli {

int RunPrint(const QCommandLineParser& parser) {
    const QString path = parser.positionalArguments().at(0);
    const QString out = parser.positionalArguments().at(1);
    const QString paper = parser.value(kPaper).toLower();
    if (paper != QLatin1String("a4") && paper != QLatin1String("letter")) {
        return Fail(QStringLiteral("--paper must be A4 or Letter"));
    }
    CEmbData design;
    const std::optional<MultipleDesignInfo> layout = ReadLayoutRecord(path, design);
    if (!layout) return kFailure;

    const tagPrintSource source{&design, *layout, 1, QFileInfo(path).fileName().toStdString()};
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    auto pages =
        MakePdfPages(&pdf, paper == QLatin1String("a4") ? QPageSize::A4 : QPageSize::Letter);
    CEmbTesselPrint printer;
    if (!PrintJob(printer, source, *pages)) {
        return Fail(QStringLiteral("%1: cannot be written").arg(out));
    }
    pages.reset();
    return WriteOutputFile(out, pdf.data()) ? kSuccess : kFailure;
}

}  // namespace tessel::cli

// tessel catalogue: the design catalogue of a folder of built-in designs, or of every motif
// family of a hoop's collection, as a PDF.
#include "cli/command.h"
#include "cli/design_io.h"
#include "cli/drawing/drawing_runs.h"
#include "cli/drawing/pdf_creation_date.h"
#include "files/date_clock.h"
#include "print/catalogue/design_catalogue.h"
#include "print/pdf_pages.h"

#include <QBuffer>

namespace tessel::cli {

int RunCatalogue(const QCommandLineParser& parser) {
    const QString folder = parser.positionalArguments().at(0);
    const QString out = parser.positionalArguments().at(1);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    auto pages = MakePdfPages(&pdf, QPageSize(QPageSize::A4));
    std::string error;
    if (!WriteDesignCatalogue(CatalogueFolders(folder.toStdString()), *pages, &error)) {
        return Fail(QString::fromStdString(error));
    }
    pages.reset();
    // The catalogues are data of the build.
    const std::optional<std::time_t> epoch = SourceDateEpoch();
    if (epoch && !SetPdfCreationDate(&pdf.buffer(), *epoch)) {
        return Fail(QStringLiteral("%1: its creation date cannot be set").arg(out));
    }
    return WriteOutputFile(out, pdf.data()) ? kSuccess : kFailure;
}

}  // namespace tessel::cli

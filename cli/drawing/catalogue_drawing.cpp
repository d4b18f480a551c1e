// tessel catalogue: the design catalogue of a folder of built-in designs, as a PDF.
#include "cli/command.h"
#include "cli/drawing/drawing_runs.h"
#include "cli/drawing/pdf_creation_date.h"
#include "files/date_clock.h"
#include "print/catalogue/design_catalogue.h"
#include "print/pdf_pages.h"

namespace tessel::cli {

int RunCatalogue(const QCommandLineParser& parser) {
    const QString folder = parser.positionalArguments().at(0);
    const QString out = parser.positionalArguments().at(1);
    auto pages = MakePdfPages(out, QPageSize::A4);
    std::string error;
    if (!WriteDesignCatalogue(folder.toStdString(), *pages, &error)) {
        return Fail(QString::fromStdString(error));
    }
    pages.reset();
    // The catalogues are data of the build.
    const std::optional<std::time_t> epoch = SourceDateEpoch();
    if (epoch && !SetPdfCreationDate(out, *epoch)) {
        return Fail(QStringLiteral("%1: its creation date cannot be set").arg(out));
    }
    return kSuccess;
}

}  // namespace tessel::cli

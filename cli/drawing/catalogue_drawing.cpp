// tessel catalogue: the design catalogue of a folder of built-in designs, as a PDF.
#include "cli/command.h"
#include "cli/drawing/drawing_runs.h"
#include "print/catalogue/design_catalogue.h"
#include "print/pdf_pages.h"

namespace tessel::cli {

int RunCatalogue(const QCommandLineParser& parser) {
    const QString folder = parser.positionalArguments().at(0);
    const QString out = parser.positionalArguments().at(1);
    const auto pages = MakePdfPages(out, QPageSize::A4);
    std::string error;
    if (!WriteDesignCatalogue(folder.toStdString(), *pages, &error)) {
        return Fail(QString::fromStdString(error));
    }
    return kSuccess;
}

}  // namespace tessel::cli

// tessel catalogue: the design catalogue of a folder of built-in designs, as a PDF.
#include "cli/command.h"
#include "print/catalogue/design_catalogue.h"
#include "print/pdf_pages.h"

namespace tessel::cli {
namespace {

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

}  // namespace

CCommand CatalogueCommand() {
    return {
        QStringLiteral("catalogue"),
        QStringLiteral("DIR OUT.pdf"),
        QStringLiteral("Writes the catalogue of the designs in a folder to PDF."),
        [](QCommandLineParser& parser) {
            parser.addPositionalArgument(QStringLiteral("DIR"),
                                         QStringLiteral("A folder of .qst designs."));
            parser.addPositionalArgument(QStringLiteral("OUT.pdf"),
                                         QStringLiteral("The PDF file to write."));
        },
        RunCatalogue,
        2,
        2,
        {},
        true,
    };
}

}  // namespace tessel::cli

// tessel catalogue: its arguments and help; the printing library writes the PDF.
#include "cli/command.h"
#include "cli/drawing_library.h"

namespace tessel::cli {

// RunCatalogue takes positional arguments 0 and 1 without checking the count, so the minimum must
// stay 2.
CCommand CatalogueCommand() {
    // The values follow the field order of CCommand: the first {} is the empty run, which the
    // drawing library supplies, and the second is the empty list of required options.
    return {
        QStringLiteral("catalogue"),
        QStringLiteral("DIR OUT.pdf"),
        QStringLiteral("Writes the catalogue of the designs in a folder to PDF."),
        [](QCommandLineParser& parser) {
            parser.addPositionalArgument(
                QStringLiteral("DIR"),
                QStringLiteral("A folder of .qst designs, or a hoop's collection of design "
                               "families."));
            parser.addPositionalArgument(QStringLiteral("OUT.pdf"),
                                         QStringLiteral("The PDF file to write."));
        },
        {},
        2,
        2,
        {},
        kPrintingLibrary,
    };
}

}  // namespace tessel::cli

// tessel print: its options and help; the printing library prints.
#include "cli/command.h"
#include "cli/drawing_library.h"
#include "cli/drawing_options.h"

namespace tessel::cli {

CCommand PrintCommand() {
    return {
        QStringLiteral("print"),
        QStringLiteral("FILE OUT.pdf [--paper A4|Letter]"),
        QStringLiteral("Prints the 1:1 templates of a layout and its summary page to PDF."),
        [](QCommandLineParser& parser) {
            parser.addPositionalArgument(QStringLiteral("FILE"),
                                         QStringLiteral("A .tly, .qsi, .qst or .qst+ file."));
            parser.addPositionalArgument(QStringLiteral("OUT.pdf"),
                                         QStringLiteral("The PDF file to write."));
            parser.addOption({kPaper, QStringLiteral("Paper size: A4 (default) or Letter."),
                              QStringLiteral("size"), QStringLiteral("A4")});
        },
        {},
        2,
        2,
        {},
        kPrintingLibrary,
    };
}

}  // namespace tessel::cli

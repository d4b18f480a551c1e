// tessel print: its options and help; the printing library prints.
#include "cli/command.h"
#include "cli/drawing_library.h"
#include "cli/drawing_options.h"
#include "cli/machine_option.h"

namespace tessel::cli {

// Only describes the command. The runner is left empty and kPrintingLibrary is named instead,
// which makes RunTessel hand the command to RunDrawingCommand before it creates an application
// object. One to two positional arguments are allowed, because OUT.pdf may be left out.
CCommand PrintCommand() {
    return {
        QStringLiteral("print"),
        QStringLiteral("FILE [OUT.pdf | --printer NAME] [--paper SIZE] [--machine T]"),
        QStringLiteral("Prints the 1:1 templates of a layout and its summary page, to PDF or on a "
                       "printer."),
        [](QCommandLineParser& parser) {
            // Positional arguments declared here only feed the help text; how many are accepted is
            // stated by the 1 and 2 below.
            parser.addPositionalArgument(
                QStringLiteral("FILE"),
                QStringLiteral("A .tly, .qsi, .qst or .qst+ file (\"-\" for standard input)."));
            parser.addPositionalArgument(
                QStringLiteral("OUT.pdf"),
                QStringLiteral("The PDF file to write (\"-\" for standard output); without it, "
                               "the templates go to the default printer or to --printer. Print "
                               "them at actual size (100 %, never \"fit to page\"): the 50 mm "
                               "square on every template page checks it."));
            // No default value is declared, so an absent --paper stays distinguishable from a
            // given one, as the default differs between PDF and printer.
            parser.addOption({kPaper,
                              QStringLiteral("Paper size: A3, A4, A5, Letter, Legal, Tabloid or "
                                             "any standard page size name (default: the paper "
                                             "of your locale for a PDF, the printer's own on a "
                                             "printer)."),
                              QStringLiteral("SIZE")});
            parser.addOption({kPrinter, QStringLiteral("Prints on this printer of the system."),
                              QStringLiteral("NAME")});
            // AddMachineOption puts this sentence after its own description of the models.
            AddMachineOption(parser,
                             QStringLiteral("A layout made for the other hoop is printed as the "
                                            "program opens it for this model: each pattern cut to "
                                            "its hoop where larger."));
        },
        {},
        1,
        2,
        {},
        kPrintingLibrary,
    };
}

}  // namespace tessel::cli

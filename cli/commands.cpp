/*
 * Gathers the descriptions of the tool's commands, each built by its own function, into one shared
 * table.
 */
#include "cli/command.h"

namespace tessel::cli {

CCommand InfoCommand();
CCommand PrintCommand();
CCommand CatalogueCommand();
CCommand GridCommand();
CCommand FitCommand();
CCommand ConvertCommand();
CCommand ResizeCommand();
CCommand LayoutCommand();
CCommand RenderCommand();
CCommand ThumbnailCommand();

const std::vector<CCommand>& Commands() {
    // Built on the first call and then kept until the program ends, so pointers to its entries
    // stay valid.
    static const std::vector<CCommand> commands{
        InfoCommand(),   GridCommand(),   FitCommand(),       ConvertCommand(), ResizeCommand(),
        LayoutCommand(), RenderCommand(), ThumbnailCommand(), PrintCommand(),   CatalogueCommand(),
    };
    return commands;
}

}  // namespace tessel::cli

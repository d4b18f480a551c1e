#include "cli/command.h"

namespace tessel::cli {

CCommand InfoCommand();

const std::vector<CCommand>& Commands() {
    static const std::vector<CCommand> commands{InfoCommand()};
    return commands;
}

}  // namespace tessel::cli

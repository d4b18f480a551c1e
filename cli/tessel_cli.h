// The tessel command-line tool: parses the command line and runs one command.
#pragma once

namespace tessel::cli {

int RunTessel(int argc, char** argv);

}  // namespace tessel::cli

// tessel: the layout document's logic on the command line.
#include "cli/tessel_cli.h"

int main(int argc, char** argv) { return tessel::cli::RunTessel(argc, argv); }

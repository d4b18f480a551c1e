/*
 * Answers only a command line of exactly two arguments, and prints the name by length because a
 * string_view need not end in NUL.
 */
#include "platform/program_version.h"

#include <cstdio>
#include <cstring>

namespace tessel {

bool PrintVersionIfAsked(int argc, char** argv, std::string_view program) {
    if (argc != 2 || std::strcmp(argv[1], "--version") != 0) return false;
    std::printf("%.*s %s\n", int(program.size()), program.data(), TESSEL_VERSION);
    return true;
}

}  // namespace tessel

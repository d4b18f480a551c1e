// The version every program of the product answers to --version with.
#pragma once

#include <string_view>

namespace tessel {

// True, after printing "program VERSION" on stdout, when the command line is exactly
// "program --version"; Qt need not have started.
bool PrintVersionIfAsked(int argc, char** argv, std::string_view program);

}  // namespace tessel

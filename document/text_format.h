// printf-style formatting into a std::string, for the texts whose formats are fixed.
#pragma once

#include <string>

namespace tessel {

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tessel

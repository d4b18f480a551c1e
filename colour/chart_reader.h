// Reading a thread chart file: one thread per line, eight comma-separated fields.
#pragma once

#include "colour/color_data.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

struct ChartEntry {
    tagColorData color;
    std::string numberText;  // the thread number as the brand prints it; empty when it has none
};

// The chart's records in file order. A line with fewer than eight fields is skipped.
std::vector<ChartEntry> ReadChartText(std::string_view text);

// Replaces `entries` with the records of the file; false, with `entries` left as they were, when
// the file cannot be opened.
bool ReadChartFile(const std::filesystem::path& path, std::vector<ChartEntry>& entries);

}  // namespace tessel

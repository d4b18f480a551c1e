// Finding the thread chart files offered for a machine model, in their chart order.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessel {

struct OfferedChart {
    std::string displayName;  // the brand's display name (UTF-8)
    std::filesystem::path path;
    int brandRow;
    int chartSlot;
};

// The folder "DataFiles" beside the program's own folder; nothing when the program path has no
// folder part.
std::optional<std::filesystem::path> DataFolderFromProgramPath(
    const std::filesystem::path& programPath);

// The "*.tch" files of the folder whose title is a brand key with a chart slot for the model code,
// in chart slot order. Hidden files, other entries and a missing folder offer nothing.
std::vector<OfferedChart> OfferedCharts(const std::filesystem::path& dataFolder, int modelCode);

// OfferedCharts of the data folder beside the program; no charts when it cannot be built.
std::vector<OfferedChart> OfferedChartsForProgram(const std::filesystem::path& programPath,
                                                  int modelCode);

}  // namespace tessel

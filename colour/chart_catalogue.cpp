// Finding the thread chart files offered for a machine model, in their chart order.
#include "colour/chart_catalogue.h"

#include "colour/thread_brands.h"

#include <algorithm>
#include <system_error>

namespace tessel {
namespace {

bool HasChartExtension(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension.size() == 4 && extension[0] == '.' &&
           std::ranges::equal(extension.substr(1), std::string_view("tch"),
                              [](char a, char b) { return (a | 0x20) == b; });
}

bool IsHidden(const std::filesystem::path& path) {
    return path.filename().string().starts_with('.');
}

// The chart files of the folder in name order, so that the result never depends on the order in
// which the file system lists them.
std::vector<std::filesystem::path> ChartFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        if (!HasChartExtension(path) || IsHidden(path)) continue;
        std::error_code typeError;
        if (entries->is_regular_file(typeError)) files.push_back(path);
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

std::optional<std::filesystem::path> DataFolderFromProgramPath(
    const std::filesystem::path& programPath) {
    const std::filesystem::path programFolder = programPath.parent_path();
    if (programFolder.empty()) return std::nullopt;
    return programFolder.parent_path() / "DataFiles";
}

std::vector<OfferedChart> OfferedCharts(const std::filesystem::path& dataFolder, int modelCode) {
    std::vector<std::optional<OfferedChart>> places;
    for (const std::filesystem::path& path : ChartFiles(dataFolder)) {
        const auto brand = FindBrandByKey(path.stem().string(), modelCode);
        if (!brand || brand->chartSlot == kNoChartSlot) continue;
        const auto slot = std::size_t(brand->chartSlot);
        if (places.size() <= slot) places.resize(slot + 1);
        // Two titles that differ only in case name the same brand: the later one replaces it.
        places[slot] =
            OfferedChart{std::string(brand->display), path, brand->row, brand->chartSlot};
    }
    std::vector<OfferedChart> charts;
    for (auto& place : places) {
        if (place) charts.push_back(std::move(*place));
    }
    return charts;
}

std::vector<OfferedChart> OfferedChartsForProgram(const std::filesystem::path& programPath,
                                                  int modelCode) {
    const auto dataFolder = DataFolderFromProgramPath(programPath);
    if (!dataFolder) return {};
    return OfferedCharts(*dataFolder, modelCode);
}

}  // namespace tessel

// Writes the thread chart files delivered with the program, one per offered brand:
//   make_charts FOLDER           writes them into FOLDER
//   make_charts --check FOLDER   fails when a file in FOLDER differs from what would be written
//
// A brand with a standard-to-chart column lists each number of its column once, with the name and
// colour of the first standard colour it stands for; any other brand lists the standard colours
// under their own numbers.
#include "colour/color_name.h"
#include "colour/standard_colors.h"
#include "colour/standard_to_chart.h"
#include "colour/thread_brands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace tessel;

// Brand 10 writes its number 9999 as "SB".
std::string NumberField(int brandRow, int threadNumber) {
    if (brandRow == 10 && threadNumber == 9999) return "SB";
    return std::to_string(threadNumber);
}

// Fields: number, (unused), name, (unused), red, green, blue, brand.
std::string ChartLine(int brandRow, int threadNumber, const tagColorData& standard) {
    return NumberField(brandRow, threadNumber) + ",," + std::string(ColorNameBytes(standard)) +
           ",," + std::to_string(standard.red) + "," + std::to_string(standard.green) + "," +
           std::to_string(standard.blue) + "," + std::to_string(brandRow) + "\n";
}

std::string ChartText(int brandRow) {
    std::string text;
    std::set<int> written;
    for (int index = 1; index <= kStandardColorCount; ++index) {
        const tagColorData& standard = StandardColor(index);
        const int number = StandardToChartNumber(brandRow, index).value_or(standard.threadNumber);
        if (written.insert(number).second) text += ChartLine(brandRow, number, standard);
    }
    return text;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool WriteAll(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
    return bool(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: make_charts [--check] FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder(argv[argc - 1]);
    int failures = 0;
    for (int row = 0; row < kThreadBrandCount; ++row) {
        // The slot for models other than 1 and 3; both families offer the same brands.
        if (ChartSlot(row, 0) == kNoChartSlot) continue;
        const std::filesystem::path path = folder / (ThreadBrandByRow(row)->key + ".tch");
        const std::string text = ChartText(row);
        const bool ok = check ? ReadAll(path) == text : WriteAll(path, text);
        if (!ok) {
            std::fprintf(stderr, "%s: %s\n", check ? "out of date" : "cannot write",
                         path.string().c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

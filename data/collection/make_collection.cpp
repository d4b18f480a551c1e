// Writes the built-in quilting designs, or a larger sample set of one motif family.
//   make_collection <root>                   every family of both collections under <root>
//   make_collection --samples <n> <folder> [family]
//                                            n designs of sizes spread over 60..220 mm
#include "data/collection/collection_design.h"
#include "document/hoop_table.h"
#include "document/layout_build/built_in_designs.h"
#include "files/emb_tessel_file.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tessel {
namespace {

// The base sizes the grid rule picks from for each hoop.
struct CCollection {
    int hoop;
    std::array<int, 4> baseSizes;
};
constexpr std::array<CCollection, 2> kCollections = {{
    {kHoopT5, {110, 135, 165, 200}},
    {kHoopT13, {95, 115, 135, 165}},
}};

// Sample sizes stay inside the largest quilting hoop.
constexpr int kSampleSmallest = 60;
constexpr int kSampleLargest = 220;
constexpr int kSampleHoop = kHoopT5;

bool WriteDesign(const std::filesystem::path& path, int family, int widthMm, int heightMm,
                 int hoop) {
    CEmbData design;
    CEmbTesselFile file;
    // Setting the type first keeps the hoop code: a change of type starts the file afresh.
    file.SetFileType(CEmbFile::kQst);
    file.hoopCode = hoop;
    static const CSourceDateClock clock;
    file.SetClock(&clock);
    if (BuildCollectionDesign(family, widthMm, heightMm, &design) &&
        file.WriteFile(path, &design, nullptr, nullptr, false))
        return true;
    std::fprintf(stderr, "make_collection: cannot write %s\n", path.string().c_str());
    return false;
}

std::string SizeName(int widthMm, int heightMm) {
    return std::to_string(widthMm) + "x" + std::to_string(heightMm) + ".qst";
}

bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return true;
    std::fprintf(stderr, "make_collection: cannot make %s\n", folder.string().c_str());
    return false;
}

// root is the installation folder, where the layout looks for the designs of each hoop.
bool WriteCollections(const std::filesystem::path& root) {
    for (const CCollection& collection : kCollections)
        for (int family = 0; family < int(kMotifFamilies.size()); ++family) {
            if (!MakeFolder(BuiltInDesignFolder(root, collection.hoop, family))) return false;
            for (int width : collection.baseSizes)
                for (int height : collection.baseSizes)
                    if (!WriteDesign(
                            BuiltInDesignPath(root, collection.hoop, family, width, height), family,
                            width, height, collection.hoop))
                        return false;
        }
    return true;
}

// Steps through the sizes with two strides that share no factor with the range, so that the
// widths and heights of a run of samples fall all over it and pair up differently.
bool WriteSamples(int count, const std::filesystem::path& folder, int family) {
    if (!MakeFolder(folder)) return false;
    constexpr int range = kSampleLargest - kSampleSmallest + 1;
    for (int i = 0; i < count; ++i) {
        const int width = kSampleSmallest + (i * 37) % range;
        const int height = kSampleSmallest + (i * 59 + 23) % range;
        const std::string name = "sample" + std::to_string(i) + "_" + SizeName(width, height);
        if (!WriteDesign(folder / name, family, width, height, kSampleHoop)) return false;
    }
    return true;
}

}  // namespace
}  // namespace tessel

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc == 2 && mode != "--samples") return tessel::WriteCollections(argv[1]) ? 0 : 1;
    if ((argc == 4 || argc == 5) && mode == "--samples") {
        const int count = std::atoi(argv[2]);
        const int family = argc == 5 ? tessel::FindMotifFamily(argv[4]) : 0;
        if (count > 0 && family >= 0) return tessel::WriteSamples(count, argv[3], family) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: make_collection <root> | --samples <count> <folder> [family]\n");
    return 2;
}

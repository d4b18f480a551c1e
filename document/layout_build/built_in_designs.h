// Where the built-in quilting designs lie: one stitch design file per pair of base sizes, in the
// folder of its motif family within the collection of the hoop, beside the program's folder.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace tessel {

// A family of built-in designs: the same quilting motif at every pair of base sizes.
struct CMotifFamily {
    const char* name;    // as the user chooses it: "meander"
    const char* folder;  // within the hoop's collection: "Meander designs"
};

// The families, the default first.
inline constexpr std::array<CMotifFamily, 5> kMotifFamilies = {{
    {"loops", "Tessel designs"},
    {"meander", "Meander designs"},
    {"clamshells", "Clamshell designs"},
    {"waves", "Wave designs"},
    {"chevrons", "Chevron designs"},
}};

// The index of the family of that name in kMotifFamilies, or -1.
int FindMotifFamily(std::string_view name);

// installFolder is the folder that holds the program's own folder; family indexes kMotifFamilies.
std::filesystem::path BuiltInDesignFolder(const std::filesystem::path& installFolder, int hoopIndex,
                                          int family = 0);
// The name of the file of base sizes across x down, in mm.
std::string BuiltInDesignFileName(int across, int down);
// The file of base sizes across x down, in mm.
std::filesystem::path BuiltInDesignPath(const std::filesystem::path& installFolder, int hoopIndex,
                                        int family, int across, int down);

}  // namespace tessel

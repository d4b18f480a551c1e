/*
 * Builds the path of a built-in design file from the hoop, the motif family and the two base
 * sizes. The path is only put together here, so whether the file exists shows when a caller tries
 * to read it.
 */
#include "document/layout_build/built_in_designs.h"

#include <string>

namespace tessel {

int FindMotifFamily(std::string_view name) {
    for (std::size_t i = 0; i < kMotifFamilies.size(); ++i)
        if (name == kMotifFamilies[i].name) return int(i);
    return -1;
}

std::filesystem::path BuiltInDesignFolder(const std::filesystem::path& installFolder, int hoopIndex,
                                          int family) {
    // A negative family becomes a huge size_t, so one comparison covers both ends: -1 from
    // FindMotifFamily and 5 alike fall back to family 0.
    const std::filesystem::path folder =
        kMotifFamilies[std::size_t(family) < kMotifFamilies.size() ? family : 0].folder;
    switch (hoopIndex) {
        case 31:
            return installFolder / "Design Collection" / folder;
        case 43:
            return installFolder / "Design Collection(180x180)" / folder;
        default:
            return installFolder;
    }
}

std::string BuiltInDesignFileName(int across, int down) {
    // The sizes are written without padding: 90 across and 120 down give "90x120.qst".
    return std::to_string(across) + "x" + std::to_string(down) + ".qst";
}

std::filesystem::path BuiltInDesignPath(const std::filesystem::path& installFolder, int hoopIndex,
                                        int family, int across, int down) {
    return BuiltInDesignFolder(installFolder, hoopIndex, family) /
           BuiltInDesignFileName(across, down);
}

}  // namespace tessel

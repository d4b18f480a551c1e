#include "document/layout_build/built_in_designs.h"

#include <string>

namespace tessel {

std::filesystem::path BuiltInDesignFolder(const std::filesystem::path& installFolder,
                                          int hoopIndex) {
    switch (hoopIndex) {
        case 31:
            return installFolder / "Design Collection" / "Tessel designs";
        case 43:
            return installFolder / "Design Collection(180x180)" / "Tessel designs";
        default:
            return installFolder;
    }
}

std::string BuiltInDesignFileName(int across, int down) {
    return std::to_string(across) + "x" + std::to_string(down) + ".qst";
}

std::filesystem::path BuiltInDesignPath(const std::filesystem::path& installFolder, int hoopIndex,
                                        int across, int down) {
    return BuiltInDesignFolder(installFolder, hoopIndex) / BuiltInDesignFileName(across, down);
}

}  // namespace tessel

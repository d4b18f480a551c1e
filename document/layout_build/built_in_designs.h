// Where the built-in quilting designs lie: one stitch design file per pair of base sizes, in the
// collection of the hoop beside the program's folder.
#pragma once

#include <filesystem>
#include <string>

namespace tessel {

// installFolder is the folder that holds the program's own folder.
std::filesystem::path BuiltInDesignFolder(const std::filesystem::path& installFolder,
                                          int hoopIndex);
// The name of the file of base sizes across x down, in mm.
std::string BuiltInDesignFileName(int across, int down);
// The file of base sizes across x down, in mm.
std::filesystem::path BuiltInDesignPath(const std::filesystem::path& installFolder, int hoopIndex,
                                        int across, int down);

}  // namespace tessel

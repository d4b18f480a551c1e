// The custom colour file: the user's own colours, shared with a sibling program, as a count
// followed by that many 40-byte colour records.
#pragma once

#include "colour/color_data.h"
#include "files/file_system.h"

#include <filesystem>
#include <vector>

namespace tessel {

constexpr int kMaxCustomColors = 80;

// The file under the user's documents folder; the sibling program of the smaller machines keeps
// it in a folder of its own name.
std::filesystem::path CustomColorFilePath(const std::filesystem::path& documentsFolder,
                                          int machineType);

// False, with an empty list, when the file cannot be opened or read. A count above the limit
// reads as no colours; a file cut short reads as the records that are whole.
bool ReadCustomColors(const std::filesystem::path& path, std::vector<tagColorData>* colors,
                      CFileSystem& files = CFileSystem::Disk());

// 0 on success, -1 on failure. The file is written beside the old one and renamed over it only
// when complete, so a failed or interrupted write leaves the old colours; a missing folder is
// created so the user's first colour is not lost.
int WriteCustomColors(const std::filesystem::path& path, const std::vector<tagColorData>& colors,
                      CFileSystem& files = CFileSystem::Disk());

}  // namespace tessel

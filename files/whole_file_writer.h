// Writes a block of bytes as a file, all or nothing: the file takes its name only once every byte
// has been read back unchanged from where the file system keeps it (on the real disk, the drive).
#pragma once

#include "files/file_system.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace tessel {

// What WriteWholeFile returns when the drive gave back other bytes than it was given.
inline constexpr int kReadBackDiffers = -1;

// 0 when target now holds exactly bytes; otherwise the system's error number of the step that
// failed, or kReadBackDiffers, and whatever was at target is untouched.
int WriteWholeFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                   CFileSystem& files = CFileSystem::Disk());

}  // namespace tessel

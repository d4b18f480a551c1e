// Files held in memory behind the same calls as the disk, for fuzzing and tests that save many
// times: no system call, no sync.
#pragma once

#include "files/file_system.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace tessel {

class CMemoryFileSystem : public CFileSystem {
public:
    // Reads the bytes in place: they must not change while the stream is open.
    std::unique_ptr<CFileStream> OpenForReading(const std::filesystem::path& path) override;
    // The file takes its name, under the temporary name given, when it is closed.
    std::unique_ptr<CFileStream> CreateBeside(const std::filesystem::path& target,
                                              std::filesystem::path* created) override;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool Remove(const std::filesystem::path& path) override;

    std::map<std::filesystem::path, std::vector<std::uint8_t>> files;

private:
    unsigned created = 0;
};

}  // namespace tessel

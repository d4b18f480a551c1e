// The few system calls behind reading and saving design files, replaceable so that tests can
// make each of them fail.
#pragma once

#include "files/file_stream.h"

#include <filesystem>
#include <memory>

namespace tessel {

class CFileSystem {
public:
    CFileSystem() = default;
    CFileSystem(const CFileSystem&) = delete;
    CFileSystem& operator=(const CFileSystem&) = delete;
    virtual ~CFileSystem() = default;

    // Null when the file cannot be opened.
    virtual std::unique_ptr<CFileStream> OpenForReading(const std::filesystem::path& path) = 0;
    // A new empty file in the folder of target, under a name no other file has; null when it
    // cannot be made. It takes target's permissions when target exists.
    virtual std::unique_ptr<CFileStream> CreateBeside(const std::filesystem::path& target,
                                                      std::filesystem::path* created) = 0;
    // Puts from in the place of to in one step, replacing what was there.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool Remove(const std::filesystem::path& path) = 0;

    // The real disk.
    static CFileSystem& Disk();
};

}  // namespace tessel

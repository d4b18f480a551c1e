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

    // The real disk: a file is written when it is on the drive and reads back from there.
    static CFileSystem& Disk();
    // The real disk for pictures that are made again at will: a file is written when the system
    // holds it whole under its name, and the system puts it on the drive when it will.
    static CFileSystem& SystemCachedDisk();
};

}  // namespace tessel

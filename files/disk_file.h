// A file on disk, read and written through its descriptor.
#pragma once

#include "files/file_stream.h"

namespace tessel {

// Where a disk file's Flush takes what was written: onto the drive, proved by reading it back
// from there; or to the system, which stores it when it will (pictures that are made again at
// will, such as the file manager's thumbnails, are not worth a wait for the drive).
enum class CDiskSync { kToDrive, kToSystem };

class CDiskFile : public CFileStream {
public:
    // Takes ownership of an open descriptor.
    explicit CDiskFile(int descriptor, CDiskSync sync = CDiskSync::kToDrive);
    ~CDiskFile() override;

    std::size_t Read(void* buffer, std::size_t count) override;
    bool Write(const void* data, std::size_t count) override;
    bool Seek(std::uint64_t position) override;
    std::uint64_t GetPosition() const override { return position; }
    std::uint64_t GetLength() const override;
    bool Flush() override;
    // Flushes and releases the descriptor; false when either fails.
    bool Close() override;

private:
    int descriptor;
    CDiskSync sync;
    std::uint64_t position = 0;
    // Set by every write until the next flush: a file synced and then only read back needs no
    // second wait for the drive when it is closed.
    bool unflushed = false;
};

}  // namespace tessel

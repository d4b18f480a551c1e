// A file on disk, read and written through its descriptor.
#pragma once

#include "files/file_stream.h"

namespace tessel {

class CDiskFile : public CFileStream {
public:
    // Takes ownership of an open descriptor.
    explicit CDiskFile(int descriptor);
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
    std::uint64_t position = 0;
};

}  // namespace tessel

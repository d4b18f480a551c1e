// A file held in memory: grows as it is written, or reads a block that belongs to the caller.
#pragma once

#include "files/file_stream.h"

#include <cstdint>
#include <vector>

namespace tessel {

class CMemoryFile : public CFileStream {
public:
    // The buffer's capacity is always a whole number of these.
    static constexpr std::size_t kGrowBytes = 1024;

    CMemoryFile() = default;
    // Reads the caller's block in place; it must outlive the file. Writing fails.
    CMemoryFile(const void* data, std::size_t length);

    std::size_t Read(void* buffer, std::size_t count) override;
    bool Write(const void* data, std::size_t count) override;
    bool Seek(std::uint64_t position) override;
    std::uint64_t GetPosition() const override { return position; }
    std::uint64_t GetLength() const override { return length; }
    bool Flush() override { return true; }

    const std::uint8_t* Data() const { return attached ? attached : bytes.data(); }
    std::size_t Capacity() const { return bytes.capacity(); }
    // Hands over the written bytes and leaves the file empty.
    std::vector<std::uint8_t> TakeBytes();

private:
    bool Reserve(std::size_t needed);

    std::vector<std::uint8_t> bytes;
    const std::uint8_t* attached = nullptr;
    std::size_t length = 0;
    std::uint64_t position = 0;
};

}  // namespace tessel

// The byte stream that design files are read from and written to: a disk file or a memory file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessel {

class CFileStream {
public:
    CFileStream() = default;
    CFileStream(const CFileStream&) = delete;
    CFileStream& operator=(const CFileStream&) = delete;
    virtual ~CFileStream() = default;

    // Reads up to count bytes from the position on and returns how many there were.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Writes every byte or reports false; a position beyond the end leaves zeros in the gap.
    virtual bool Write(const void* data, std::size_t count) = 0;
    // Any position may be sought, including beyond the end, where reading finds nothing.
    virtual bool Seek(std::uint64_t position) = 0;
    virtual std::uint64_t GetPosition() const = 0;
    virtual std::uint64_t GetLength() const = 0;
    // Hands everything written to the storage underneath.
    virtual bool Flush() = 0;
    virtual bool Close() { return Flush(); }
};

}  // namespace tessel

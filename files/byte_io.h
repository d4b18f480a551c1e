// Little-endian values in and out of a file stream, the byte order of every design file.
#pragma once

#include "colour/color_data.h"
#include "files/file_stream.h"

#include <cstdint>

namespace tessel {

class CByteReader {
public:
    explicit CByteReader(CFileStream& stream) : file(stream) {}

    // Each read takes all of its bytes or reports false.
    bool Bytes(void* out, std::size_t count);
    bool Int32(std::int32_t* out);
    bool Double(double* out);
    bool Color(tagColorData* out);

    bool Seek(std::uint64_t position) { return file.Seek(position); }
    std::uint64_t Position() const { return file.GetPosition(); }
    std::uint64_t Length() const { return file.GetLength(); }
    // Bytes from the position to the end: what any count read from the file must fit in.
    std::uint64_t Remaining() const;

private:
    CFileStream& file;
};

// Remembers the first failed write so that a whole block can be written and checked once.
class CByteWriter {
public:
    explicit CByteWriter(CFileStream& stream) : file(stream) {}

    void Bytes(const void* data, std::size_t count);
    void Zeros(std::size_t count);
    void Int32(std::int32_t value);
    void Double(double value);
    void Color(const tagColorData& color);
    // Writes value at an earlier position and comes back to the end.
    void PatchInt32(std::uint64_t at, std::int32_t value);
    // Two zero bytes when the position is not a multiple of 4 (it is always even here).
    void PadToFour();

    std::uint64_t Position() const { return file.GetPosition(); }
    bool Ok() const { return ok; }

private:
    CFileStream& file;
    bool ok = true;
};

}  // namespace tessel

/*
 * Moves integers, doubles and colour records between memory and a stream one byte at a time, so
 * the file order does not depend on the machine. Every typed call ends in Bytes: the reader's
 * reports each failure at once, while the writer's records it in ok and turns later writes into
 * nothing.
 */
#include "files/byte_io.h"

#include <cstring>

namespace tessel {

bool CByteReader::Bytes(void* out, std::size_t count) { return file.Read(out, count) == count; }

bool CByteReader::Int32(std::int32_t* out) {
    std::uint8_t b[4];
    if (!Bytes(b, 4)) return false;
    *out = std::int32_t(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                        std::uint32_t(b[3]) << 24);
    return true;
}

bool CByteReader::Double(double* out) {
    std::uint8_t b[8];
    if (!Bytes(b, 8)) return false;
    std::uint64_t bits = 0;
    // Runs from the last byte down, so that byte 0 ends up lowest.
    for (int i = 7; i >= 0; --i) bits = bits << 8 | b[i];
    // Copies the bit pattern; a cast would convert the number instead.
    std::memcpy(out, &bits, 8);
    return true;
}

bool CByteReader::Color(tagColorData* out) {
    std::uint8_t rgbBrand[4];
    // Filled apart from out, so a short read leaves the caller's colour unchanged.
    tagColorData c;
    if (!Bytes(rgbBrand, 4) || !Int32(&c.threadNumber) || !Bytes(c.name, sizeof c.name)) {
        return false;
    }
    c.red = rgbBrand[0];
    c.green = rgbBrand[1];
    c.blue = rgbBrand[2];
    c.brand = rgbBrand[3];
    *out = c;
    return true;
}

std::uint64_t CByteReader::Remaining() const {
    const std::uint64_t length = Length(), at = Position();
    // A position past the end gives 0, where the unsigned subtraction would wrap to a huge count.
    return at < length ? length - at : 0;
}

void CByteWriter::Bytes(const void* data, std::size_t count) {
    if (ok && !file.Write(data, count)) ok = false;
}

void CByteWriter::Zeros(std::size_t count) {
    static constexpr std::uint8_t kZeros[16] = {};
    while (count > 0) {
        // Goes out in blocks of at most 16: a count of 40 is written as 16, 16 and 8.
        const std::size_t n = count < sizeof kZeros ? count : sizeof kZeros;
        Bytes(kZeros, n);
        count -= n;
    }
}

void CByteWriter::Int32(std::int32_t value) {
    const auto v = std::uint32_t(value);
    const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                               std::uint8_t(v >> 24)};
    Bytes(b, 4);
}

void CByteWriter::Double(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    std::uint8_t b[8];
    for (int i = 0; i < 8; ++i) b[i] = std::uint8_t(bits >> (8 * i));
    Bytes(b, 8);
}

void CByteWriter::Color(const tagColorData& color) {
    const std::uint8_t rgbBrand[4] = {color.red, color.green, color.blue, color.brand};
    Bytes(rgbBrand, 4);
    Int32(color.threadNumber);
    Bytes(color.name, sizeof color.name);
}

void CByteWriter::PatchInt32(std::uint64_t at, std::int32_t value) {
    // Taken before the seek, because this is where writing goes on afterwards. After a failed seek
    // ok is false, so Int32 writes nothing at the wrong place.
    const std::uint64_t end = file.GetLength();
    if (ok && !file.Seek(at)) ok = false;
    Int32(value);
    if (ok && !file.Seek(end)) ok = false;
}

void CByteWriter::PadToFour() {
    // At position 6 the two zeros lead to 8.
    if (Position() % 4 != 0) Zeros(2);
}

}  // namespace tessel

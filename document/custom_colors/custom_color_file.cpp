/*
 * Reads and writes custom colours as a four-byte count and fixed-size records, placing each field
 * by byte position so that struct padding and processor byte order do not reach the file. Reading
 * keeps the whole records it can get; writing completes a temporary file and then renames it. With
 * 80 colours the file holds 4 + 80 * 40 = 3204 bytes.
 */
#include "document/custom_colors/custom_color_file.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace tessel {
namespace {

constexpr std::size_t kRecordBytes = 40;

using RecordBytes = std::array<std::uint8_t, kRecordBytes>;

// Least significant byte first; the bytes are joined as unsigned and converted last, so FF FF FF
// FF comes back as -1.
std::int32_t Int32At(const std::uint8_t* p) {
    return std::int32_t(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                        (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24));
}

void PutInt32(std::uint8_t* p, std::int32_t value) {
    const auto v = std::uint32_t(value);
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}

tagColorData DecodeColor(const RecordBytes& b) {
    tagColorData c;
    c.red = b[0];
    c.green = b[1];
    c.blue = b[2];
    c.brand = b[3];
    c.threadNumber = Int32At(&b[4]);
    std::memcpy(c.name, &b[8], sizeof c.name);
    return c;
}

RecordBytes EncodeColor(const tagColorData& c) {
    // Zeroing the record gives a fixed value to bytes that no field covers.
    RecordBytes b{};
    b[0] = c.red;
    b[1] = c.green;
    b[2] = c.blue;
    b[3] = c.brand;
    PutInt32(&b[4], c.threadNumber);
    std::memcpy(&b[8], c.name, sizeof c.name);
    return b;
}

}  // namespace

std::filesystem::path CustomColorFilePath(const std::filesystem::path& documentsFolder,
                                          int machineType) {
    const bool smallMachines =
        machineType == 5 || machineType == 6 || machineType == 7 || machineType == 10;
    return documentsFolder / (smallMachines ? "StitchDesk" : "Hoopworks") / "UserDef.clr";
}

bool ReadCustomColors(const std::filesystem::path& path, std::vector<tagColorData>* colors,
                      CFileSystem& files) {
    colors->clear();
    std::unique_ptr<CFileStream> file = files.OpenForReading(path);
    if (!file) return false;
    std::uint8_t countBytes[4];
    // A file too short for its count still returns true, with an empty list.
    if (file->Read(countBytes, 4) < 4) return true;
    // As unsigned, a negative count becomes huge and fails the limit test: -1 turns into
    // 4294967295.
    const std::uint32_t count = std::uint32_t(Int32At(countBytes));
    if (count > std::uint32_t(kMaxCustomColors)) return true;
    for (std::uint32_t i = 0; i < count; ++i) {
        RecordBytes record;
        if (file->Read(record.data(), kRecordBytes) < kRecordBytes) break;
        colors->push_back(DecodeColor(record));
    }
    return true;
}

int WriteCustomColors(const std::filesystem::path& path, const std::vector<tagColorData>& colors,
                      CFileSystem& files) {
    // A longer list is refused because ReadCustomColors would reject its count and return no
    // colours.
    if (colors.size() > std::size_t(kMaxCustomColors)) return -1;
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);

    std::filesystem::path temporary;
    std::unique_ptr<CFileStream> file = files.CreateBeside(path, &temporary);
    if (!file) return -1;
    std::uint8_t countBytes[4];
    PutInt32(countBytes, std::int32_t(colors.size()));
    bool written = file->Write(countBytes, 4);
    for (const tagColorData& color : colors) {
        if (!written) break;
        const RecordBytes record = EncodeColor(color);
        written = file->Write(record.data(), kRecordBytes);
    }
    // Close stands first in the expression so that it runs even after a failed write, and its own
    // failure counts too.
    written = file->Close() && written;
    file.reset();
    if (!written || !files.Rename(temporary, path)) {
        files.Remove(temporary);
        return -1;
    }
    return 0;
}

}  // namespace tessel

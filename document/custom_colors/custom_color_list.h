// The user's custom colours as the "Custom Color" dialog changes them: every change is written
// to the file at once, so the list and the file always hold the same colours.
#pragma once

#include "colour/color_data.h"
#include "document/custom_colors/custom_color_file.h"
#include "files/file_system.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace tessel {

class CCustomColorList {
public:
    explicit CCustomColorList(std::filesystem::path file, CFileSystem& files = CFileSystem::Disk());

    // An unreadable or damaged file leaves the colours it could not give out.
    bool Load();

    const std::vector<tagColorData>& Colors() const { return colors; }
    int Count() const { return int(colors.size()); }
    bool CanAdd() const { return Count() < kMaxCustomColors; }

    // Each returns whether the list changed. The name is UTF-8; it is stored trimmed of blanks
    // at both ends, in single-byte text, cut to 30 bytes.
    bool Add(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::string_view name);
    // Brand and thread number stay as they were.
    bool Modify(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                std::string_view name);
    bool Delete(int index);

    // A failed write is not shown to the user; it is kept here, -1 after a failure.
    int lastWriteResult = 0;

private:
    void Save();

    std::filesystem::path path;
    CFileSystem& fileSystem;
    std::vector<tagColorData> colors;
};

}  // namespace tessel

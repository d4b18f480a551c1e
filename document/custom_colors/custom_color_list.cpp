/*
 * Holds the user's colours in memory and rewrites the whole file after each change. Add, Modify
 * and Delete check the limit or the index, change the list and save; they return true even when
 * the write fails, which shows only in lastWriteResult. Load belongs before the first change,
 * since saving replaces the file with just what the list holds.
 */
#include "document/custom_colors/custom_color_list.h"

#include "colour/color_name.h"

#include <utility>

namespace tessel {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Text made of blanks alone becomes an empty name.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void SetColor(tagColorData& color, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
              std::string_view name) {
    color.red = red;
    color.green = green;
    color.blue = blue;
    SetColorNameUtf8(color, TrimBlanks(name));
}

}  // namespace

CCustomColorList::CCustomColorList(std::filesystem::path file, CFileSystem& files)
    : path(std::move(file)), fileSystem(files) {}

bool CCustomColorList::Load() { return ReadCustomColors(path, &colors, fileSystem); }

bool CCustomColorList::Add(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                           std::string_view name) {
    if (!CanAdd()) return false;
    tagColorData color;
    color.brand = 0;
    color.threadNumber = -1;
    SetColor(color, red, green, blue, name);
    colors.push_back(color);
    Save();
    return true;
}

bool CCustomColorList::Modify(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                              std::string_view name) {
    if (index < 0 || index >= Count()) return false;
    SetColor(colors[std::size_t(index)], red, green, blue, name);
    Save();
    return true;
}

bool CCustomColorList::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    // The colours behind the deleted one move down by one index, so indexes held elsewhere must be
    // refreshed.
    colors.erase(colors.begin() + index);
    Save();
    return true;
}

void CCustomColorList::Save() { lastWriteResult = WriteCustomColors(path, colors, fileSystem); }

}  // namespace tessel

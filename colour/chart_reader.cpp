// Reading a thread chart file: one thread per line, eight comma-separated fields.
#include "colour/chart_reader.h"

#include "colour/color_name.h"
#include "colour/emb_thread.h"

#include <array>
#include <climits>
#include <cstdint>
#include <fstream>
#include <optional>

namespace tessel {
namespace {

constexpr std::size_t kFieldCount = 8;

// The brand whose chart writes the number 9999 as "SB".
constexpr int kSbBrand = 10;

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Leading blanks and a sign are accepted and reading stops at the first non-digit; no digits read
// as 0, and a value beyond the range of int is held at its nearest end.
int ReadDecimal(std::string_view field) {
    std::size_t at = 0;
    while (at < field.size() && IsBlank(field[at])) ++at;
    bool negative = false;
    if (at < field.size() && (field[at] == '+' || field[at] == '-')) negative = field[at++] == '-';
    std::int64_t value = 0;
    for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at) {
        value = value * 10 + (field[at] - '0');
        if (value > std::int64_t(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return int(value);
}

std::uint8_t LowByte(int value) { return std::uint8_t(unsigned(value) & 0xffu); }

bool EqualsSbIgnoringCase(std::string_view field) {
    return field.size() == 2 && (field[0] == 'S' || field[0] == 's') &&
           (field[1] == 'B' || field[1] == 'b');
}

// The eighth field runs to the end of the line, commas included.
std::optional<std::array<std::string_view, kFieldCount>> SplitFields(std::string_view line) {
    std::array<std::string_view, kFieldCount> fields;
    for (std::size_t i = 0; i + 1 < kFieldCount; ++i) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        fields[i] = line.substr(0, comma);
        line.remove_prefix(comma + 1);
    }
    fields[kFieldCount - 1] = line;
    return fields;
}

void AppendLine(std::string_view line, std::vector<ChartEntry>& entries) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto fields = SplitFields(line);
    if (!fields) return;
    const auto& [number, unused2, name, unused4, red, green, blue, brand] = *fields;

    const int brandRow = ReadDecimal(brand);
    const int threadNumber =
        brandRow == kSbBrand && EqualsSbIgnoringCase(number) ? 9999 : ReadDecimal(number);

    ChartEntry entry{};
    entry.color.red = LowByte(ReadDecimal(red));
    entry.color.green = LowByte(ReadDecimal(green));
    entry.color.blue = LowByte(ReadDecimal(blue));
    entry.color.brand = LowByte(brandRow);
    entry.color.threadNumber = threadNumber;
    SetColorName(entry.color, name);
    CEmbThread::FormatThreadNumber(brandRow, threadNumber, entry.numberText);
    entries.push_back(std::move(entry));
}

}  // namespace

std::vector<ChartEntry> ReadChartText(std::string_view text) {
    std::vector<ChartEntry> entries;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        AppendLine(text.substr(0, end), entries);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return entries;
}

bool ReadChartFile(const std::filesystem::path& path, std::vector<ChartEntry>& entries) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::vector<ChartEntry> read;
    for (std::string line; std::getline(file, line);) AppendLine(line, read);
    entries = std::move(read);
    return true;
}

}  // namespace tessel

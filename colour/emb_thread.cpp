// Thread questions answered for one thread chart: number texts, names and standard colours.
#include "colour/emb_thread.h"

#include "colour/color_name.h"
#include "colour/standard_colors.h"
#include "colour/standard_to_chart.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

namespace tessel {
namespace {

// The number in decimal with leading zeros to at least `width` digits; the number is not negative.
std::string Padded(int number, std::size_t width) {
    std::string digits = std::to_string(number);
    // The width is a minimum: 58 at width 4 gives "0058", while 12345 stays whole. The size test
    // also keeps the unsigned subtraction from wrapping.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

bool IsOneOf(int number, std::initializer_list<int> values) {
    return std::ranges::find(values, number) != values.end();
}

// Brand 5 prints its numbers 9001 to 9009 as shade codes.
constexpr std::array<const char*, 9> kBrand5Codes = {"358s", "B8",  "K33", "K37", "K38",
                                                     "P52",  "Y11", "Y40", "Y52"};

// Expects a number that is not negative. An empty result means the brand cannot print the number,
// which FormatThreadNumber turns into false.
std::string FormatForBrand(int brandRow, int number) {
    switch (brandRow) {
        case 1:
            // The listed numbers are exceptions to the four-digit rule: 255 gives "255", but 256
            // gives "0256" and 4117 gives "04117".
            if (IsOneOf(number, {255, 449, 450})) return Padded(number, 3);
            return Padded(number, number == 4117 ? 5 : 4);
        case 2:
            return Padded(number, IsOneOf(number, {10, 15}) ? 3 : 4);
        case 3: {
            const std::string digits = std::to_string(number);
            // 225 gives "B225"; a number of five digits or more gives the empty text.
            return digits.size() <= 4 ? "B" + digits : std::string();
        }
        case 4:
        case 6:
        case 19:
        case 20:
        case 21:
            return Padded(number, 4);
        case 5:
            // The range test keeps the subtraction within the nine codes: 9005 reads position 4,
            // "K38".
            if (number >= 9001 && number <= 9009) return kBrand5Codes[number - 9001];
            return std::to_string(number);
        case 7:
            return IsOneOf(number, {145, 250}) ? std::to_string(number) : Padded(number, 4);
        case 8:
        case 9:
        case 30:
        case 31:
        case 32:
        case 33:
        case 34:
        case 35:
            return Padded(number, 3);
        case 10:
            // Both 0 and 9999 print as "SB", so the text does not lead back to a single number.
            return IsOneOf(number, {0, 9999}) ? "SB" : Padded(number, 4);
        case 22:
            return IsOneOf(number, {3917, 3918, 3922}) ? "N" + std::to_string(number)
                                                       : std::to_string(number);
        default:
            return std::to_string(number);
    }
}

// The index of the first standard colour with the thread number, or 0.
int StandardIndexOfNumber(int threadNumber) {
    // Returning 0 for a miss is unambiguous because indexes start at 1: number 225 gives 10,
    // number 999 gives 0.
    for (int index = 1; index <= kStandardColorCount; ++index) {
        if (StandardColor(index).threadNumber == threadNumber) return index;
    }
    return 0;
}

}  // namespace

bool CEmbThread::FormatThreadNumber(int brandRow, int threadNumber, std::string& text) {
    text.clear();
    // Negative numbers must stop here, since padding would put zeros before the minus sign: -5 at
    // width 4 would become "00-5".
    if (threadNumber < 0) return false;
    text = FormatForBrand(brandRow, threadNumber);
    return !text.empty();
}

bool CEmbThread::FindStandardIndex(int brandRow, int threadNumber, int& standardIndex) {
    standardIndex = 0;
    if (brandRow != 8 && brandRow != 9) return false;
    standardIndex = StandardIndexOfNumber(threadNumber);
    return standardIndex != 0;
}

bool CEmbThread::GetThreadName(int threadNumber, std::string& name) const {
    name.clear();
    // An empty list means no chart is held. Once a chart is held, a number missing from it is not
    // looked up in the standard colours.
    if (colors_.empty()) {
        if (const int index = StandardIndexOfNumber(threadNumber); index != 0)
            name = ColorNameUtf8(StandardColor(index));
    } else {
        const auto found = std::ranges::find_if(colors_, [threadNumber](const tagColorData& c) {
            return c.threadNumber == threadNumber;
        });
        if (found != colors_.end()) name = ColorNameUtf8(*found);
    }
    return !name.empty();
}

bool CEmbThread::GetChartThreadNumber(int standardIndex, int& threadNumber) const {
    threadNumber = 0;
    // The upper bound is checked here because StandardToChartNumber would read an index such as 79
    // as 1 and still give a number.
    if (standardIndex > kStandardColorCount) return false;
    // The first colour's brand speaks for the whole chart; the other colours are not consulted.
    const int brandRow = colors_.empty() ? 0 : colors_.front().brand;
    const std::optional<int> number = StandardToChartNumber(brandRow, std::max(standardIndex, 1));
    if (!number) return false;
    threadNumber = *number;
    return true;
}

}  // namespace tessel

// How each brand prints a thread number.
#include "colour/emb_thread.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tessel {
namespace {

// Formats thread numbers by brand and compares the text and the success flag with a table of
// cases. A case with null text expects failure and an emptied string. Negative numbers are tested
// separately, for each brand row and one row past either end.
struct FormatCase {
    int brandRow;
    int threadNumber;
    const char* text;  // null: no text and false
};

// The cases sit at the edges of each rule. Brand 5 has special names from 9001 to 9009, so 9000
// and 9010 print plainly; brand 3 stops after 9999. Rows outside the brand table print the bare
// number. The array size must match the list: a spare element would be brand 0, number 0 with null
// text, and would fail because that prints "0".
constexpr std::array<FormatCase, 45> kCases = {{
    {0, 225, "225"},    {0, 0, "0"},          {1, 255, "255"},     {1, 449, "449"},
    {1, 450, "450"},    {1, 4117, "04117"},   {1, 33, "0033"},     {1, 12345, "12345"},
    {2, 10, "010"},     {2, 15, "015"},       {2, 7, "0007"},      {3, 0, "B0"},
    {3, 9999, "B9999"}, {3, 10000, nullptr},  {4, 5, "0005"},      {6, 42, "0042"},
    {19, 1, "0001"},    {20, 99999, "99999"}, {21, 20, "0020"},    {5, 9000, "9000"},
    {5, 9001, "358s"},  {5, 9005, "K38"},     {5, 9009, "Y52"},    {5, 9010, "9010"},
    {7, 145, "145"},    {7, 250, "250"},      {7, 146, "0146"},    {8, 2, "002"},
    {9, 225, "225"},    {30, 7, "007"},       {35, 1234, "1234"},  {10, 0, "SB"},
    {10, 9999, "SB"},   {10, 58, "0058"},     {22, 3917, "N3917"}, {22, 3922, "N3922"},
    {22, 3919, "3919"}, {11, 7, "7"},         {18, 7, "7"},        {23, 7, "7"},
    {29, 7, "7"},       {36, 7, "7"},         {37, 7, "7"},        {-1, 7, "7"},
    {1000, 7, "7"},
}};

TEST(FormatThreadNumber, FollowsTheRuleOfEachBrand) {
    for (const FormatCase& c : kCases) {
        SCOPED_TRACE("brand " + std::to_string(c.brandRow) + ", number " +
                     std::to_string(c.threadNumber));
        // Filled beforehand so that a failing call which leaves the text alone is caught.
        std::string text = "stale";
        EXPECT_EQ(CEmbThread::FormatThreadNumber(c.brandRow, c.threadNumber, text),
                  c.text != nullptr);
        EXPECT_EQ(text, c.text ? c.text : "");
    }
}

TEST(FormatThreadNumber, NegativeNumberGivesNoTextForEveryBrand) {
    for (int brandRow = -1; brandRow <= 37; ++brandRow) {
        SCOPED_TRACE(brandRow);
        std::string text = "stale";
        EXPECT_FALSE(CEmbThread::FormatThreadNumber(brandRow, -1, text));
        EXPECT_EQ(text, "");
    }
}

}  // namespace
}  // namespace tessel

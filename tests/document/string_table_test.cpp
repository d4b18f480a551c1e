// The string table: exact texts, and ids that have none.
#include "document/string_table.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

TEST(StringTable, TextsAreExact) {
    EXPECT_EQ(LoadString(10520), "There will be an empty space on the fabric.\nDo you accept?");
    // A single space is a text of its own and must not be trimmed or taken for a missing entry.
    EXPECT_EQ(LoadString(10004), " ");
    EXPECT_EQ(LoadString(10531), "Missing the help file  ->  ");
    EXPECT_EQ(LoadString(12016),
              "Error in loading MachDlgK4.dll.\nWrite a Design function is limited.\nReinstall "
              "the application to solve this problem.");
    EXPECT_EQ(LoadString(59147), "Overall Embroidery Area Size");
    EXPECT_EQ(LoadString(100),
              "OLE initialization failed.  Make sure that the OLE libraries are the correct "
              "version.");
}

TEST(StringTable, UnknownIdsHaveNoText) {
    // An unknown id gives an empty result. 10001 lies between ids that do have texts, so a gap in
    // the numbering counts as missing just as a number beyond them does.
    EXPECT_FALSE(LoadString(0));
    EXPECT_FALSE(LoadString(10001));
    EXPECT_FALSE(LoadString(99999));
}

}  // namespace
}  // namespace tessel

// The settings as the document and the application read them: the unit mode and the length of a
// stored folder; and the read-only switch of the store in memory.
#include "document/settings.h"

#include "document/memory_settings_store.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

constexpr auto kUser = SettingsHive::kCurrentUser;

// What every store does is checked on both stores together; this is the read-only switch that
// only the store in memory has.
TEST(MemorySettingsStore, AReadOnlyHiveStillOpensTheKeysItHolds) {
    CMemorySettingsStore store;
    ASSERT_TRUE(store.CreateKey(kUser, kProductKey, nullptr));
    store.SetReadOnly(kUser, true);
    EXPECT_TRUE(store.CreateKey(kUser, kProductKey, nullptr));
    EXPECT_FALSE(store.CreateKey(kUser, kSettingsKey, nullptr));
    EXPECT_FALSE(store.WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
}

TEST(Settings, UnitModeOtherThanZeroOrOneReadsAsMillimetres) {
    CMemorySettingsStore store;
    store.CreateKey(kUser, kSettingsKey, nullptr);
    // Only a stored 0 reads as 0. The largest value would turn into -1 if it were passed straight
    // on as an int, so it has to be mapped to 1 as well.
    for (const auto& [stored, read] : {std::pair{0u, 0}, {1u, 1}, {2u, 1}, {0xffffffffu, 1}}) {
        store.WriteDword(kUser, kSettingsKey, kUnitModeValue, stored);
        EXPECT_EQ(ReadUnitMode(store), read) << stored;
    }
}

TEST(Settings, StringsLongerThanTheirBufferReadAsEmpty) {
    CMemorySettingsStore store;
    store.CreateKey(kUser, kSettingsKey, nullptr);
    // 259 characters are the longest text that is returned. One more gives an empty string, not a
    // shortened one, so a cut-off path is never taken for a real folder.
    const std::string fits(259, 'a');
    store.WriteString(kUser, kSettingsKey, kDesignFolderValue, fits);
    EXPECT_EQ(ReadUserSettingsString(store, kDesignFolderValue), fits);
    store.WriteString(kUser, kSettingsKey, kDesignFolderValue, fits + "a");
    EXPECT_EQ(ReadUserSettingsString(store, kDesignFolderValue), "");
    // 130 characters outside the basic plane take 260 UTF-16 units.
    std::string wide;
    // Each of these is four bytes in UTF-8 and a surrogate pair in UTF-16. Counted as characters,
    // 130 would fit easily. It is the count of UTF-16 units that decides, and 260 is one too many.
    for (int i = 0; i < 130; ++i) wide += "\xF0\x9F\xA7\xB5";
    store.WriteString(kUser, kSettingsKey, kDesignFolderValue, wide);
    EXPECT_EQ(ReadUserSettingsString(store, kDesignFolderValue), "");
}

}  // namespace
}  // namespace tessel

// The settings as the document and the application read them, and the copy on the first start.
#include "document/settings.h"

#include "document/memory_settings_store.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

// The four-argument reads and writes below name their hive explicitly. Helpers such as
// ReadUnitMode take no hive, and the tests feed them through the user's.
constexpr auto kUser = SettingsHive::kCurrentUser;
constexpr auto kMachine = SettingsHive::kLocalMachine;

TEST(MemorySettingsStore, KeysAndNamesMatchWithoutRegardToCase) {
    CMemorySettingsStore store;
    bool created = false;
    ASSERT_TRUE(store.CreateKey(kUser, "software\\corvel\\TesselTool\\settings", &created));
    EXPECT_TRUE(created);
    // The key was made in one spelling, is written in a second and read back through kSettingsKey,
    // so both the path and the value name have to be compared without case.
    EXPECT_TRUE(store.WriteDword(kUser, "SOFTWARE\\Corvel\\tesseltool\\Settings", "unitmode", 0));
    EXPECT_EQ(store.ReadDword(kUser, kSettingsKey, kUnitModeValue), 0u);
    // The key above was made with it, and is the same tree however it is spelt.
    ASSERT_TRUE(store.CreateKey(kUser, "Software\\Corvel\\TesselTool", &created));
    EXPECT_FALSE(created);
    // The hives are separate trees. The write above went to the user's, so the same path and name
    // find nothing in the machine's.
    EXPECT_FALSE(store.ReadDword(kMachine, kSettingsKey, kUnitModeValue));
}

TEST(MemorySettingsStore, WritesNeedAnExistingWritableKey) {
    CMemorySettingsStore store;
    // A write does not make its key. It fails until CreateKey has run for that path, which is why
    // the other tests create their keys first.
    EXPECT_FALSE(store.WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
    ASSERT_TRUE(store.CreateKey(kUser, kProductKey, nullptr));
    // The key exists by now, so it is the empty value name alone that is refused.
    EXPECT_FALSE(store.WriteDword(kUser, kProductKey, "", 5));
    // Set only after kProductKey exists, so that CreateKey has one key left to open and one,
    // kSettingsKey, still to make. Read-only refuses the second but not the first.
    store.SetReadOnly(kUser, true);
    EXPECT_FALSE(store.WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
    EXPECT_FALSE(store.CreateKey(kUser, kSettingsKey, nullptr));
    EXPECT_TRUE(store.CreateKey(kUser, kProductKey, nullptr));  // opening still works
}

TEST(MemorySettingsStore, DeleteTreeRemovesEverythingBelow) {
    CMemorySettingsStore store;
    store.CreateKey(kUser, kSettingsKey, nullptr);
    // This sibling's path begins with the whole text of the deleted one. A delete that compared
    // plain prefixes, without regard to the separator, would take it along.
    store.CreateKey(kUser, "software\\Corvel\\TesselToolOther", nullptr);
    store.WriteDword(kUser, kProductKey, kMachineTypeValue, 5);
    store.WriteDword(kUser, kSettingsKey, kUnitModeValue, 0);
    EXPECT_TRUE(store.DeleteTree(kUser, "Software\\Corvel\\TesselTool"));
    EXPECT_FALSE(store.KeyExists(kUser, kSettingsKey));
    EXPECT_FALSE(store.ReadDword(kUser, kProductKey, kMachineTypeValue));
    EXPECT_TRUE(store.KeyExists(kUser, "software\\corvel\\tesseltoolother"));
    // The tree is already gone, so a second delete reports false.
    EXPECT_FALSE(store.DeleteTree(kUser, kProductKey));
}

TEST(Settings, WrongTypedValuesReadAsMissing) {
    CMemorySettingsStore store;
    store.CreateKey(kUser, kSettingsKey, nullptr);
    // The types are crossed on purpose. If the text "0" were converted, the unit mode would read
    // as 0. The expected 1 shows that the value is ignored and the default used, just as the
    // folder falls back to empty and the last read to the caller's 42.
    store.WriteString(kUser, kSettingsKey, kUnitModeValue, "0");
    store.WriteDword(kUser, kSettingsKey, kDesignFolderValue, 7);
    EXPECT_EQ(ReadUnitMode(store), 1);
    EXPECT_EQ(ReadUserSettingsString(store, kDesignFolderValue), "");
    EXPECT_EQ(ReadUserDword(store, kSettingsKey, kUnitModeValue, 42), 42u);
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

TEST(FirstStart, WithoutMachineWideSettingsWritesTheDefaults) {
    CMemorySettingsStore store;
    CopyFirstStartSettings(store);
    // The values are read straight from the store. ReadUnitMode would return 1 even if nothing had
    // been written, and so could not show that the default is really stored.
    EXPECT_EQ(store.ReadDword(kUser, kProductKey, kLanguageValue), 1033u);
    EXPECT_EQ(store.ReadDword(kUser, kProductKey, kMachineTypeValue), 3u);
    EXPECT_EQ(store.ReadDword(kUser, kSettingsKey, kThreadSelectionValue), 0u);
    EXPECT_EQ(store.ReadDword(kUser, kSettingsKey, kUnitModeValue), 1u);
    EXPECT_EQ(store.ReadString(kUser, kSettingsKey, kDesignFolderValue), "");
    EXPECT_EQ(store.ReadString(kUser, kSettingsKey, kDesignFolder180Value), "");
}

TEST(FirstStart, CopiesTheMachineWideValuesOnceOnly) {
    CMemorySettingsStore store;
    // Making the settings key makes the product key above it too, and the writes to kProductKey
    // below depend on that.
    store.CreateKey(kMachine, kSettingsKey, nullptr);
    store.WriteDword(kMachine, kProductKey, kMachineTypeValue, 5);
    store.WriteDword(kMachine, kProductKey, kLanguageValue, 1031);
    store.WriteString(kMachine, kSettingsKey, kDesignFolderValue, "/srv/designs");
    store.WriteString(kMachine, kSettingsKey, kUnitModeValue, "0");  // wrong type: the default
    CopyFirstStartSettings(store);
    EXPECT_EQ(store.ReadDword(kUser, kProductKey, kMachineTypeValue), 5u);
    EXPECT_EQ(store.ReadDword(kUser, kProductKey, kLanguageValue), 1031u);
    EXPECT_EQ(store.ReadString(kUser, kSettingsKey, kDesignFolderValue), "/srv/designs");
    EXPECT_EQ(store.ReadDword(kUser, kSettingsKey, kUnitModeValue), 1u);

    // A second start copies nothing, even after the machine-wide values changed.
    store.WriteDword(kMachine, kProductKey, kMachineTypeValue, 10);
    // Both sides are changed, so a second copy would show either way: as 10 in the machine type or
    // as the default 1 in the unit mode.
    store.WriteDword(kUser, kSettingsKey, kUnitModeValue, 0);
    CopyFirstStartSettings(store);
    EXPECT_EQ(store.ReadDword(kUser, kProductKey, kMachineTypeValue), 5u);
    EXPECT_EQ(store.ReadDword(kUser, kSettingsKey, kUnitModeValue), 0u);

    // Once the user's settings are deleted the next start is a first start again.
    store.DeleteTree(kUser, kProductKey);
    // The 10 written before the second start arrives only now, in place of the 5.
    CopyFirstStartSettings(store);
    EXPECT_EQ(store.ReadDword(kUser, kProductKey, kMachineTypeValue), 10u);
}

TEST(FirstStart, ReadOnlyUserSettingsAreLeftAlone) {
    CMemorySettingsStore store;
    store.SetReadOnly(kUser, true);
    CopyFirstStartSettings(store);
    // Lifting the flag writes nothing by itself, so a missing product key means that the copy left
    // no trace while the hive was locked.
    store.SetReadOnly(kUser, false);
    EXPECT_FALSE(store.KeyExists(kUser, kProductKey));
}

}  // namespace
}  // namespace tessel

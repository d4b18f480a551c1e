// What the program and its companions rely on from a settings store, checked the same way on the
// store in memory and on the store on INI files: case, types, writes, deleting, changes made
// together, the first start and a hive that cannot be written.
#include "document/memory_settings_store.h"
#include "document/settings.h"
#include "platform/ini_settings_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QFile>
#include <QTemporaryDir>

namespace tessel {
namespace {

constexpr auto kUser = SettingsHive::kCurrentUser;
constexpr auto kMachine = SettingsHive::kLocalMachine;

// Each kind of store as the tests need it: the store, the store the next start of a program
// opens on the same settings, and a store whose one hive cannot be written.
class CMemoryStores {
public:
    CSettingsStore& Store() { return store; }
    // Memory settings live as long as their store: the next start is the same store.
    CSettingsStore& NextStart() { return store; }
    // Only the hive asked for is closed; the other stays writable, which the test of the first
    // start on such a store relies on.
    std::unique_ptr<CSettingsStore> Unwritable(SettingsHive hive) {
        auto readOnly = std::make_unique<CMemorySettingsStore>();
        readOnly->SetReadOnly(hive, true);
        return readOnly;
    }

private:
    CMemorySettingsStore store;
};

// Keeps both hive files in a temporary folder of its own, so that stores opened one after another
// share their settings through the files alone.
class CIniStores {
public:
    CSettingsStore& Store() { return store; }
    // A new store has nothing in memory, so what it reads was really saved. Each call destroys the
    // store of the call before: a reference from an earlier NextStart must not be used after the
    // next one.
    CSettingsStore& NextStart() {
        next = std::make_unique<CIniSettingsStore>(UserFile(), MachineFile());
        return *next;
    }
    // A hive whose folder cannot be made, as the machine-wide one is for a plain user.
    std::unique_ptr<CSettingsStore> Unwritable(SettingsHive hive) {
        // A plain file stands where the folder would have to be, so no path below it can be
        // created. This does not depend on permissions and so holds for an administrator as well.
        QFile blocker(folder.filePath("blocker"));
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        const QString blocked = folder.filePath("blocker/settings.ini");
        return std::make_unique<CIniSettingsStore>(hive == kUser ? blocked : UserFile(),
                                                   hive == kMachine ? blocked : MachineFile());
    }

private:
    QString UserFile() const { return folder.filePath("user/user-settings.ini"); }
    QString MachineFile() const { return folder.filePath("machine/machine-settings.ini"); }

    // Must stay ahead of the store: members are initialised in the order of their declaration, and
    // the store's paths are taken from this folder.
    QTemporaryDir folder;
    CIniSettingsStore store{UserFile(), MachineFile()};
    std::unique_ptr<CIniSettingsStore> next;
};

// The tests below are built once for each kind of store and see it only through CSettingsStore.
// Every test gets a new fixture and therefore empty settings.
template <typename Stores>
class SettingsStoreContract : public testing::Test {
protected:
    Stores stores;
    // Refers into "stores" and so has to be declared after it. The tests write this->store because
    // a name from a base class that depends on a template parameter is not found without it.
    CSettingsStore& store = stores.Store();
};

class StoreNames {
public:
    // Whatever is not the store in memory is called "Ini", so a third kind of store would need a
    // case of its own here.
    template <typename Stores>
    static std::string GetName(int) {
        return std::is_same_v<Stores, CMemoryStores> ? "Memory" : "Ini";
    }
};

using StoreKinds = testing::Types<CMemoryStores, CIniStores>;
TYPED_TEST_SUITE(SettingsStoreContract, StoreKinds, StoreNames);

// Keys and values are written in one spelling and read in another, partly through the next start,
// so case must not matter in the saved form either.
TYPED_TEST(SettingsStoreContract, KeysAndNamesMatchWithoutRegardToCase) {
    bool created = false;
    ASSERT_TRUE(this->store.CreateKey(kUser, "software\\corvel\\TesselTool\\settings", &created));
    EXPECT_TRUE(created);
    EXPECT_TRUE(
        this->store.WriteDword(kUser, "SOFTWARE\\Corvel\\tesseltool\\Settings", "unitmode", 0));
    EXPECT_TRUE(
        this->store.WriteString(kUser, kSettingsKey, "DesignFolder", "/home/q/Designs, old"));
    CSettingsStore& next = this->stores.NextStart();
    EXPECT_EQ(next.ReadDword(kUser, kSettingsKey, kUnitModeValue), 0u);
    // Forward slashes separate the parts of a key just as backslashes do.
    EXPECT_EQ(next.ReadString(kUser, "Software/Corvel/TesselTool/Settings", "designfolder"),
              "/home/q/Designs, old");
    // The key above was made with it, and is the same key however it is spelt.
    ASSERT_TRUE(next.CreateKey(kUser, "Software\\Corvel\\TesselTool", &created));
    EXPECT_FALSE(created);
    // The same key and name in the other hive stay missing: the two hives share nothing.
    EXPECT_EQ(next.ReadDword(kMachine, kSettingsKey, kUnitModeValue), std::nullopt);
}

TYPED_TEST(SettingsStoreContract, StringsKeepEveryCharacter) {
    ASSERT_TRUE(this->store.CreateKey(kUser, kSettingsKey, nullptr));
    // The empty text must come back as a value and not as missing. The others hold separators,
    // comment signs, quotes and line breaks, a text that looks like a variant serialised by
    // QSettings, and characters of several bytes.
    for (const std::string text : {"", "C:\\Designs\\a, b; c = d # e", "\"one\"\ntwo\r\tthree",
                                   "@Variant(x)", "Stoff \xc3\xa9t\xc3\xa9 \xf0\x9f\xa7\xb5"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(this->store.WriteString(kUser, kSettingsKey, kDesignFolderValue, text));
        EXPECT_EQ(this->stores.NextStart().ReadString(kUser, kSettingsKey, kDesignFolderValue),
                  text);
    }
}

// A write never makes its key: the same WriteDword fails before CreateKey and succeeds after it.
TYPED_TEST(SettingsStoreContract, WritesNeedAnExistingKeyAndAName) {
    CSettingsStore& store = this->store;
    EXPECT_FALSE(store.WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
    EXPECT_FALSE(store.WriteString(kUser, kProductKey, kDesignFolderValue, "/srv"));
    // A path of separators alone has no component left to name a key.
    EXPECT_FALSE(store.CreateKey(kUser, "\\\\", nullptr));
    ASSERT_TRUE(store.CreateKey(kUser, kProductKey, nullptr));
    EXPECT_TRUE(store.WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
    EXPECT_FALSE(store.WriteDword(kUser, kProductKey, "", 5));
    EXPECT_FALSE(store.WriteString(kUser, kProductKey, "", "unnamed"));
    // A value and a subkey of the same name are two things.
    EXPECT_TRUE(store.WriteDword(kUser, kProductKey, "settings", 9));
    ASSERT_TRUE(store.CreateKey(kUser, kSettingsKey, nullptr));
    // Deleting the subkey must leave the value of the same name beside it, which still reads 9
    // below.
    EXPECT_TRUE(store.DeleteTree(kUser, kSettingsKey));
    EXPECT_EQ(this->stores.NextStart().ReadDword(kUser, kProductKey, "settings"), 9u);
}

// Each value is stored with the other type under its usual name. The plain reads find nothing, and
// the helpers that have a default fall back to it.
TYPED_TEST(SettingsStoreContract, WrongTypedValuesReadAsMissing) {
    CSettingsStore& store = this->store;
    ASSERT_TRUE(store.CreateKey(kUser, kSettingsKey, nullptr));
    ASSERT_TRUE(store.WriteString(kUser, kSettingsKey, kUnitModeValue, "0"));
    ASSERT_TRUE(store.WriteDword(kUser, kSettingsKey, kDesignFolderValue, 7));
    EXPECT_EQ(store.ReadDword(kUser, kSettingsKey, kUnitModeValue), std::nullopt);
    EXPECT_EQ(store.ReadString(kUser, kSettingsKey, kDesignFolderValue), std::nullopt);
    // The stored text "0" is not converted: the answer is the default 1.
    EXPECT_EQ(ReadUnitMode(store), 1);
    EXPECT_EQ(ReadUserSettingsString(store, kDesignFolderValue), "");
    EXPECT_EQ(ReadUserDword(store, kSettingsKey, kUnitModeValue, 42), 42u);
}

TYPED_TEST(SettingsStoreContract, DeleteTreeTakesEverythingBelowAndNothingBeside) {
    CSettingsStore& store = this->store;
    ASSERT_TRUE(store.CreateKey(kUser, kSettingsKey, nullptr));
    // This name begins with the whole name of the deleted key, so a comparison of prefixes that
    // ignored the separator would delete it too.
    ASSERT_TRUE(store.CreateKey(kUser, "software\\Corvel\\TesselToolBeside", nullptr));
    ASSERT_TRUE(store.WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
    ASSERT_TRUE(store.WriteDword(kUser, kSettingsKey, kUnitModeValue, 0));
    EXPECT_TRUE(store.DeleteTree(kUser, "Software\\Corvel\\TesselTool"));
    CSettingsStore& next = this->stores.NextStart();
    EXPECT_EQ(next.ReadDword(kUser, kProductKey, kMachineTypeValue), std::nullopt);
    EXPECT_EQ(next.ReadDword(kUser, kSettingsKey, kUnitModeValue), std::nullopt);
    // Starts as true, so that false can only have been set by the call: the key beside is still
    // there.
    bool created = true;
    EXPECT_TRUE(next.CreateKey(kUser, "software\\corvel\\tesseltoolbeside", &created));
    EXPECT_FALSE(created);
    // Deleting a key that is already gone reports failure.
    EXPECT_FALSE(next.DeleteTree(kUser, kProductKey));
}

TYPED_TEST(SettingsStoreContract, ChangesMadeTogetherLandAllOrNone) {
    CSettingsStore& store = this->store;
    ASSERT_TRUE(store.ChangeTogether(kUser, [&] {
        EXPECT_TRUE(store.CreateKey(kUser, kSettingsKey, nullptr));
        EXPECT_TRUE(store.WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
        EXPECT_TRUE(store.WriteString(kUser, kSettingsKey, kDesignFolderValue, "/srv/a"));
        EXPECT_TRUE(store.WriteDword(kUser, kSettingsKey, kUnitModeValue, 0));
        // Inside, the hive reads as changed so far, and a key made inside takes values.
        EXPECT_EQ(store.ReadDword(kUser, kProductKey, kMachineTypeValue), 5u);
        EXPECT_EQ(store.ReadString(kUser, kSettingsKey, kDesignFolderValue), "/srv/a");
        // A refused write does not end the batch. What counts is the result of the function, and
        // that is true here.
        EXPECT_FALSE(store.WriteDword(kUser, "software\\elsewhere", kUnitModeValue, 1));
        return true;
    }));
    CSettingsStore& next = this->stores.NextStart();
    EXPECT_EQ(next.ReadDword(kUser, kProductKey, kMachineTypeValue), 5u);
    EXPECT_EQ(next.ReadString(kUser, kSettingsKey, kDesignFolderValue), "/srv/a");
    EXPECT_EQ(next.ReadDword(kUser, kSettingsKey, kUnitModeValue), 0u);

    // Given up, every kind of change is undone, for this store as for the next start.
    EXPECT_FALSE(next.ChangeTogether(kUser, [&] {
        EXPECT_TRUE(next.WriteDword(kUser, kProductKey, kMachineTypeValue, 7));
        EXPECT_TRUE(next.CreateKey(kUser, "software\\elsewhere", nullptr));
        EXPECT_TRUE(next.DeleteTree(kUser, kSettingsKey));
        EXPECT_EQ(next.ReadDword(kUser, kSettingsKey, kUnitModeValue), std::nullopt);
        return false;
    }));
    // Making the key anew shows that the one from the abandoned batch is gone. It is deleted again
    // at the end because this check runs twice on the same settings and must find it absent both
    // times.
    const auto expectUnchanged = [](CSettingsStore& after) {
        EXPECT_EQ(after.ReadDword(kUser, kProductKey, kMachineTypeValue), 5u);
        EXPECT_EQ(after.ReadDword(kUser, kSettingsKey, kUnitModeValue), 0u);
        bool created = false;
        EXPECT_TRUE(after.CreateKey(kUser, "software\\elsewhere", &created));
        EXPECT_TRUE(created);
        EXPECT_TRUE(after.DeleteTree(kUser, "software\\elsewhere"));
    };
    // Has to come before the line below, where NextStart replaces the INI store that "next" refers
    // to.
    expectUnchanged(next);
    expectUnchanged(this->stores.NextStart());
}

TYPED_TEST(SettingsStoreContract, FirstStartCopiesTheMachineWideValuesOnceOnly) {
    CSettingsStore& store = this->store;
    ASSERT_TRUE(store.CreateKey(kMachine, kSettingsKey, nullptr));
    ASSERT_TRUE(store.WriteDword(kMachine, kProductKey, kMachineTypeValue, 5));
    ASSERT_TRUE(store.WriteDword(kMachine, kProductKey, kLanguageValue, 1031));
    ASSERT_TRUE(store.WriteString(kMachine, kSettingsKey, kDesignFolderValue, "/srv/designs"));
    // The text is not taken as a number: after the first start the user's unit mode is the default
    // 1, not 0.
    ASSERT_TRUE(store.WriteString(kMachine, kSettingsKey, kUnitModeValue, "0"));  // wrong type
    CopyFirstStartSettings(store);
    CSettingsStore& second = this->stores.NextStart();
    EXPECT_EQ(second.ReadDword(kUser, kProductKey, kMachineTypeValue), 5u);
    EXPECT_EQ(second.ReadDword(kUser, kProductKey, kLanguageValue), 1031u);
    EXPECT_EQ(second.ReadDword(kUser, kSettingsKey, kThreadSelectionValue), 0u);
    EXPECT_EQ(second.ReadString(kUser, kSettingsKey, kDesignFolderValue), "/srv/designs");
    EXPECT_EQ(second.ReadString(kUser, kSettingsKey, kDesignFolder180Value), "");
    EXPECT_EQ(second.ReadDword(kUser, kSettingsKey, kUnitModeValue), 1u);

    // A second start copies nothing, even after the machine-wide values changed.
    ASSERT_TRUE(second.WriteDword(kMachine, kProductKey, kMachineTypeValue, 10));
    // Stands for a change made by the user, which a second copying would overwrite with 1.
    ASSERT_TRUE(second.WriteDword(kUser, kSettingsKey, kUnitModeValue, 0));
    CopyFirstStartSettings(second);
    EXPECT_EQ(second.ReadDword(kUser, kProductKey, kMachineTypeValue), 5u);
    EXPECT_EQ(second.ReadDword(kUser, kSettingsKey, kUnitModeValue), 0u);

    // Once the user's settings are deleted the next start is a first start again.
    ASSERT_TRUE(second.DeleteTree(kUser, kProductKey));
    CSettingsStore& third = this->stores.NextStart();
    CopyFirstStartSettings(third);
    // 10 is the machine-wide value as changed above; the earlier 5 would mean that nothing had
    // been copied anew.
    EXPECT_EQ(third.ReadDword(kUser, kProductKey, kMachineTypeValue), 10u);
}

TYPED_TEST(SettingsStoreContract, WithoutMachineWideSettingsTheFirstStartWritesTheDefaults) {
    CopyFirstStartSettings(this->store);
    CSettingsStore& next = this->stores.NextStart();
    EXPECT_EQ(next.ReadDword(kUser, kProductKey, kLanguageValue), 1033u);
    EXPECT_EQ(next.ReadDword(kUser, kProductKey, kMachineTypeValue), 3u);
    EXPECT_EQ(next.ReadDword(kUser, kSettingsKey, kThreadSelectionValue), 0u);
    EXPECT_EQ(next.ReadDword(kUser, kSettingsKey, kUnitModeValue), 1u);
    EXPECT_EQ(next.ReadString(kUser, kSettingsKey, kDesignFolderValue), "");
    EXPECT_EQ(next.ReadString(kUser, kSettingsKey, kDesignFolder180Value), "");
}

// Every kind of change must report failure and leave nothing to read. The user's hive and the
// machine-wide hive are closed in turn, as the first start treats them differently.
TYPED_TEST(SettingsStoreContract, AHiveThatCannotBeWrittenRefusesEveryChange) {
    for (const SettingsHive hive : {kUser, kMachine}) {
        SCOPED_TRACE(hive == kUser ? "user" : "machine");
        const auto blocked = this->stores.Unwritable(hive);
        // Starts as true to show that a failed CreateKey sets it to false and does not just leave
        // it alone.
        bool created = true;
        EXPECT_FALSE(blocked->CreateKey(hive, kProductKey, &created));
        EXPECT_FALSE(created);
        EXPECT_FALSE(blocked->WriteDword(hive, kProductKey, kMachineTypeValue, 5));
        EXPECT_FALSE(blocked->WriteString(hive, kProductKey, kDesignFolderValue, "/srv"));
        EXPECT_FALSE(blocked->DeleteTree(hive, kProductKey));
        EXPECT_FALSE(blocked->ChangeTogether(hive, [&] {
            return blocked->CreateKey(hive, kProductKey, nullptr) &&
                   blocked->WriteDword(hive, kProductKey, kMachineTypeValue, 5);
        }));
        EXPECT_EQ(blocked->ReadDword(hive, kProductKey, kMachineTypeValue), std::nullopt);
        // The first start still runs: it leaves unwritable user settings alone, and without
        // machine-wide settings it writes the defaults.
        CopyFirstStartSettings(*blocked);
        // With the user's hive closed nothing could be written, so the value is missing. With the
        // machine-wide one closed the user's hive still takes the default, 3.
        EXPECT_EQ(blocked->ReadDword(kUser, kProductKey, kMachineTypeValue),
                  hive == kUser ? std::nullopt : std::optional<std::uint32_t>(3));
    }
}

}  // namespace
}  // namespace tessel

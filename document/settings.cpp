/*
 * Reads the user's settings and replaces missing or unusable entries with a default, an empty
 * string or nullopt. The readers look only in the user hive; machine-wide values reach them
 * through the first-start copy, which therefore has to run before the reads that should see them.
 */
#include "document/settings.h"

#include "document/layout_build/built_in_designs.h"

namespace tessel {
namespace {

constexpr std::size_t kMaxStringUnits = 259;

// Counts lead bytes without checking the UTF-8 itself: C3 A9 is one unit, F0 9F 98 80 is two.
// Comparing size() with the limit would refuse some texts that fit.
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte
        units += byte >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
    }
    return units;
}

void CopyDword(CSettingsStore& store, std::string_view key, std::string_view name,
               std::uint32_t defaultValue) {
    const std::uint32_t value =
        store.ReadDword(SettingsHive::kLocalMachine, key, name).value_or(defaultValue);
    store.WriteDword(SettingsHive::kCurrentUser, key, name, value);
}

void CopyString(CSettingsStore& store, std::string_view key, std::string_view name) {
    const std::string value =
        store.ReadString(SettingsHive::kLocalMachine, key, name).value_or(std::string());
    store.WriteString(SettingsHive::kCurrentUser, key, name, value);
}

}  // namespace

std::optional<int> ReadStoredMachineType(const CSettingsStore& store) {
    const auto value = store.ReadDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue);
    // A larger value does not fit an int, so it counts as no model at all.
    if (!value || *value > 0x7fffffffu) return std::nullopt;
    return int(*value);
}

std::uint32_t ReadUserDword(const CSettingsStore& store, std::string_view key,
                            std::string_view name, std::uint32_t defaultValue) {
    return store.ReadDword(SettingsHive::kCurrentUser, key, name).value_or(defaultValue);
}

std::string ReadUserSettingsString(const CSettingsStore& store, std::string_view name) {
    std::string value =
        store.ReadString(SettingsHive::kCurrentUser, kSettingsKey, name).value_or(std::string());
    if (Utf16Length(value) > kMaxStringUnits) value.clear();
    return value;
}

int ReadMotifFamily(const CSettingsStore& store) {
    const std::uint32_t family = ReadUserDword(store, kSettingsKey, kMotifFamilyValue, 0);
    return family < kMotifFamilies.size() ? int(family) : 0;
}

int ReadUnitMode(const CSettingsStore& store) {
    return ReadUserDword(store, kSettingsKey, kUnitModeValue, 1) == 0 ? 0 : 1;
}

void CopyFirstStartSettings(CSettingsStore& store, const std::function<void()>& afterCopy) {
    // The key lands with the values copied into it: a start that cannot write them all leaves
    // the next start a first start again, and the user's file is written once.
    store.ChangeTogether(SettingsHive::kCurrentUser, [&] {
        bool wasCreated = false;
        // CreateKey also succeeds on a key that is already there, so wasCreated alone marks a
        // first start. Returning false drops every change of the group, the new key included.
        if (!store.CreateKey(SettingsHive::kCurrentUser, kSettingsKey, &wasCreated) || !wasCreated)
            return false;
        // CreateKey has made the product key too, as the parent of the settings key, since paths
        // match without regard to case. Writes go into existing keys only, so the copies must
        // follow it.
        CopyDword(store, kProductKey, kLanguageValue, 1033);
        CopyDword(store, kProductKey, kMachineTypeValue, kDefaultMachineType);
        CopyString(store, kSettingsKey, kDesignFolderValue);
        CopyString(store, kSettingsKey, kDesignFolder180Value);
        CopyDword(store, kSettingsKey, kThreadSelectionValue, 0);
        CopyDword(store, kSettingsKey, kUnitModeValue, 1);
        // Runs inside the group, so it sees the copied values and must not call ChangeTogether
        // itself. Calling an empty std::function would throw.
        if (afterCopy) afterCopy();
        return true;
    });
}

}  // namespace tessel

/*
 * Keeps settings in memory in two separate hives, each mapping a key path to its named values,
 * much like the Windows registry. Calls pick their hive through HiveOf and normalize paths and
 * names before a lookup, so different spellings that normalize alike meet the same entry. A key
 * must be created before a value can be written under it. A read-only hive refuses new keys,
 * writes and deletions but can still be read, and ChangeTogether undoes a group of changes that
 * fails.
 */
#include "document/memory_settings_store.h"

namespace tessel {

const CMemorySettingsStore::Hive& CMemorySettingsStore::HiveOf(SettingsHive hive) const {
    return hive == SettingsHive::kCurrentUser ? user : machine;
}

CMemorySettingsStore::Hive& CMemorySettingsStore::HiveOf(SettingsHive hive) {
    return hive == SettingsHive::kCurrentUser ? user : machine;
}

// An existing key counts as success even in a read-only hive; wasCreated is true only when this
// call added the key.
bool CMemorySettingsStore::CreateKey(SettingsHive hive, std::string_view key, bool* wasCreated) {
    Hive& h = HiveOf(hive);
    const std::string path = NormalizeKeyPath(key);
    const bool exists = h.keys.contains(path);
    if (wasCreated) *wasCreated = false;
    if (path.empty() || (h.readOnly && !exists)) return false;
    if (exists) return true;
    // Adds the missing parents first: for "a/b/c" these are "a" and "a/b". try_emplace leaves a
    // parent that already exists untouched, with its values.
    for (std::size_t slash = path.find('/'); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        h.keys.try_emplace(path.substr(0, slash));
    h.keys.try_emplace(path);
    if (wasCreated) *wasCreated = true;
    return true;
}

// Null when either the key or the value is absent. The pointer leads into the hive's own map, so
// it must not be kept across a deletion or a rollback.
const CMemorySettingsStore::Value* CMemorySettingsStore::Find(SettingsHive hive,
                                                              std::string_view key,
                                                              std::string_view name) const {
    const Hive& h = HiveOf(hive);
    const auto k = h.keys.find(NormalizeKeyPath(key));
    if (k == h.keys.end()) return nullptr;
    const auto v = k->second.find(NormalizeValueName(name));
    return v == k->second.end() ? nullptr : &v->second;
}

std::optional<std::uint32_t> CMemorySettingsStore::ReadDword(SettingsHive hive,
                                                             std::string_view key,
                                                             std::string_view name) const {
    const Value* value = Find(hive, key, name);
    // A value of the other type reads as absent; nothing is converted.
    if (!value || !std::holds_alternative<std::uint32_t>(*value)) return std::nullopt;
    return std::get<std::uint32_t>(*value);
}

std::optional<std::string> CMemorySettingsStore::ReadString(SettingsHive hive, std::string_view key,
                                                            std::string_view name) const {
    const Value* value = Find(hive, key, name);
    if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
    return std::get<std::string>(*value);
}

// Does not create a missing key but fails instead. An existing value is replaced whatever its type
// was.
bool CMemorySettingsStore::Write(SettingsHive hive, std::string_view key, std::string_view name,
                                 Value value) {
    Hive& h = HiveOf(hive);
    const auto k = h.keys.find(NormalizeKeyPath(key));
    if (h.readOnly || k == h.keys.end() || name.empty()) return false;
    k->second[NormalizeValueName(name)] = std::move(value);
    return true;
}

bool CMemorySettingsStore::WriteDword(SettingsHive hive, std::string_view key,
                                      std::string_view name, std::uint32_t value) {
    return Write(hive, key, name, value);
}

bool CMemorySettingsStore::WriteString(SettingsHive hive, std::string_view key,
                                       std::string_view name, std::string_view value) {
    // The explicit std::string copies the text, so the store does not depend on the caller's
    // buffer.
    return Write(hive, key, name, std::string(value));
}

bool CMemorySettingsStore::DeleteTree(SettingsHive hive, std::string_view key) {
    Hive& h = HiveOf(hive);
    const std::string path = NormalizeKeyPath(key);
    if (h.readOnly || !h.keys.contains(path)) return false;
    // The trailing slash limits the match to real descendants: deleting "a/b" takes "a/b/c" but
    // leaves "a/bc".
    const std::string below = path + '/';
    for (auto it = h.keys.begin(); it != h.keys.end();) {
        if (it->first == path || it->first.starts_with(below))
            it = h.keys.erase(it);
        else
            ++it;
    }
    return true;
}

bool CMemorySettingsStore::ChangeTogether(SettingsHive hive, const std::function<bool()>& changes) {
    // Copies the whole hive, including its read-only flag, so a failed group restores that too.
    // Changes made to the other hive are not undone.
    Hive before = HiveOf(hive);
    if (changes()) return true;
    HiveOf(hive) = std::move(before);
    return false;
}

void CMemorySettingsStore::SetReadOnly(SettingsHive hive, bool readOnly) {
    HiveOf(hive).readOnly = readOnly;
}

bool CMemorySettingsStore::KeyExists(SettingsHive hive, std::string_view key) const {
    return HiveOf(hive).keys.contains(NormalizeKeyPath(key));
}

}  // namespace tessel

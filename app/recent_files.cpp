/*
 * Keeps the recent list as numbered string entries under one key. WithRecentFile only computes a
 * new list, which lasts once WriteRecentFiles has stored it. An empty entry means a free slot:
 * writing fills unused slots with it and reading skips it.
 */
#include "app/recent_files.h"

#include "document/settings_store.h"
#include "gui_interfaces/command_ids.h"

#include <QFileInfo>

namespace tessel {
namespace {

constexpr std::string_view kRecentKey = "software\\corvel\\TesselTool\\Recent File List";

// Entries count from one: index 0 is "File1".
std::string EntryName(int index) { return "File" + std::to_string(index + 1); }

}  // namespace

QStringList ReadRecentFiles(const CSettingsStore& store) {
    QStringList files;
    for (int i = 0; i < kRecentFileCount; ++i) {
        const std::optional<std::string> entry =
            store.ReadString(SettingsHive::kCurrentUser, kRecentKey, EntryName(i));
        if (entry && !entry->empty()) files << QString::fromStdString(*entry);
    }
    return files;
}

void WriteRecentFiles(CSettingsStore& store, const QStringList& files) {
    // One save for the whole list, which never lands half old and half new.
    store.ChangeTogether(SettingsHive::kCurrentUser, [&] {
        if (!store.CreateKey(SettingsHive::kCurrentUser, kRecentKey, nullptr)) return false;
        // Writes every slot, so a list of three files also blanks "File4" onwards and no older
        // path survives there.
        for (int i = 0; i < kRecentFileCount; ++i)
            store.WriteString(SettingsHive::kCurrentUser, kRecentKey, EntryName(i),
                              i < files.size() ? files[i].toStdString() : std::string());
        return true;
    });
}

QStringList WithRecentFile(QStringList files, const QString& path) {
    // Entries are compared as text, so a relative path must be made absolute to match its older
    // entry.
    const QString full = QFileInfo(path).absoluteFilePath();
    files.removeAll(full);
    files.prepend(full);
    while (files.size() > kRecentFileCount) files.removeLast();
    return files;
}

}  // namespace tessel

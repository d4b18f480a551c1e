// The recent-file list of the File menu: the last eight layouts opened or saved, newest first,
// kept in the window's profile.
#pragma once

#include <QStringList>

namespace tessel {

class CSettingsStore;

QStringList ReadRecentFiles(const CSettingsStore& store);
void WriteRecentFiles(CSettingsStore& store, const QStringList& files);
// path first, without an older entry of the same file, and no more than eight.
QStringList WithRecentFile(QStringList files, const QString& path);

}  // namespace tessel

// The text of a hive file, in the INI form the settings have always been stored in: read line by
// line, so that a damaged line costs only the value on it, and written back whole.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <map>

namespace tessel {

// A value as the file holds it. A list or a serialised variant, as a hand edit may leave, is
// kept exactly as written but is no value of ours.
struct tagIniValue {
    QString text;  // escapes undone; for a value that is not plain, the file's own text
    bool plain = true;
};

// Keys are paths of components joined by '/', the first of them the file's section.
using IniEntries = std::map<QString, tagIniValue>;

struct tagIniRead {
    IniEntries entries;
    // Keys on damaged lines, and lines that were damaged beyond telling their key.
    QStringList lostKeys;
    int unreadableLines = 0;
    bool Damaged() const { return !lostKeys.isEmpty() || unreadableLines > 0; }
};

tagIniRead ParseIniText(QByteArrayView text);
QByteArray FormatIniText(const IniEntries& entries);

}  // namespace tessel

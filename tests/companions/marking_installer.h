// A stand-in driver installer for tests: a script that leaves the file "started" beside itself
// when it runs.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace tessel::test {

inline bool WriteMarkingInstaller(const QString& path, bool executable = true) {
    QDir().mkpath(QFileInfo(path).path());
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly)) return false;
    script.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable) permissions |= QFileDevice::ExeOwner;
    return script.setPermissions(permissions);
}

inline bool InstallerStarted(const QString& folder) {
    return QFile::exists(QDir(folder).filePath(QStringLiteral("started")));
}

}  // namespace tessel::test

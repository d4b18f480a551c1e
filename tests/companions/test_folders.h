// Folders of its own for each test: runtime folder and both settings hives, so that no test sees
// another's lock, server or settings, nor the user's real ones.
#pragma once

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

namespace tessel::test {

class CTestFolders {
public:
    CTestFolders() {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        qputenv("TESSEL_USER_SETTINGS_DIR", userSettings.path().toLocal8Bit());
        qputenv("TESSEL_SYSTEM_SETTINGS_DIR", systemSettings.path().toLocal8Bit());
    }

    QString Runtime() const { return runtime.path(); }
    QString UserSettings() const { return userSettings.path(); }
    QString SystemSettings() const { return systemSettings.path(); }

private:
    // QTemporaryDir makes its folder 0700, as a runtime folder must be.
    QTemporaryDir runtime;
    QTemporaryDir userSettings;
    QTemporaryDir systemSettings;
};

}  // namespace tessel::test

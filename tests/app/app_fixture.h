// An application started as the program starts it, in folders of its own: its own runtime
// folder, home and settings, and a program folder holding only the plugins a test asks for.
#pragma once

#include "app/tessel_tool_app.h"
#include "document/memory_settings_store.h"
#include "document/settings.h"
#include "gui_interfaces/screen_view.h"
#include "tests/companions/test_folders.h"
#include "tests/document/scripted_prompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace tessel::test {

// The plugins as the build staged them.
inline QString StagedFile(const QString& name) {
    return QDir(qEnvironmentVariable("TESSEL_STAGE_TREE")).filePath(QStringLiteral("bin/") + name);
}

// A screen that records what the application sent it, in the place of each screen after the
// start page.
class CRecordingScreen : public QWidget, public CScreenView {
public:
    QWidget* Widget() override { return this; }
    void OnScreenShown() override { ++shownMessages; }
    void OnDrivesChanged() override { ++driveMessages; }
    bool OnCommand(int id) override {
        commands.push_back(id);
        return id == ID_SETUP_RANGE || id == ID_STEP_NEXT;
    }
    // Next is the one command of its own the screen offers.
    std::optional<tagCommandState> OnUpdateCommand(int id) const override {
        if (id == ID_STEP_NEXT) return tagCommandState{true, false};
        return std::nullopt;
    }

    int shownMessages = 0;
    int driveMessages = 0;
    std::vector<int> commands;
};

inline std::array<std::unique_ptr<CScreenView>, CTesselToolRApp::kScreenCount - 1>
MakeRecordingScreens(CTesselToolRApp&) {
    return {std::make_unique<CRecordingScreen>(), std::make_unique<CRecordingScreen>(),
            std::make_unique<CRecordingScreen>(), std::make_unique<CRecordingScreen>()};
}

// Runs what the user does in the next modal window once it is up.
inline void WhenModalShows(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        act(QApplication::activeModalWidget());
    });
}

// The user writes the design where the write dialog proposes.
inline void ClickWrite(QWidget* dialog) {
    dialog->findChild<QPushButton*>(QStringLiteral("writeButton"))->click();
}

class CAppFixture {
public:
    CAppFixture() {
        qputenv("HOME", home.path().toLocal8Bit());
        programFolder = QDir(install.path()).filePath(QStringLiteral("bin"));
        QDir().mkpath(programFolder);
    }

    // Copies the staged plugins of these base names into the program folder.
    void AddPlugins(const QStringList& baseNames) {
        for (const QString& name : baseNames)
            QFile::copy(StagedFile(name + QStringLiteral(".so")),
                        QDir(programFolder).filePath(name + QStringLiteral(".so")));
    }
    void AddAllPlugins() {
        AddPlugins(
            {"MachDlgK3", "MachDlgK2g", "MachDlgK4", "MachUsbK3", "MachUsbK2g", "MachUsbK4"});
    }

    void SetUserMachineType(std::uint32_t machineType) {
        store.CreateKey(SettingsHive::kCurrentUser, kProductKey, nullptr);
        store.WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue, machineType);
    }

    // Starts a new application, over the fixture's own settings unless given others; the
    // result of its start.
    bool Start(const QStringList& arguments = {}, CSettingsStore* settings = nullptr) {
        app.reset();
        app = std::make_unique<CTesselToolRApp>(settings ? *settings : store, prompt,
                                                programFolder);
        return app->InitInstance(arguments, screenFactory);
    }

    // Screen 1 to 4.
    CRecordingScreen& Recorder(int index) const {
        return dynamic_cast<CRecordingScreen&>(*app->Screen(index));
    }

    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (const tagMessage& m : prompt.shown) ids.push_back(m.textId);
        return ids;
    }

    CTestFolders folders;
    QTemporaryDir home;
    QTemporaryDir install;
    QString programFolder;
    CMemorySettingsStore store;
    testing::ScriptedPrompt prompt;
    CTesselToolRApp::ScreenFactory screenFactory = MakeRecordingScreens;
    std::unique_ptr<CTesselToolRApp> app;
};

}  // namespace tessel::test

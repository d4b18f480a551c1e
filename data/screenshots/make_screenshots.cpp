// Pictures of the application for the software centres, made without a display: the start page,
// the grid of a layout over a quilt and the editing screen.
//   make_screenshots PROGRAM_FOLDER LAYOUT.tly OUT_DIR
// The application runs with settings, a home and a runtime folder of its own, answering every
// question with Yes and every dialog with its proposal.
#include "app/frame/main_frame.h"
#include "app/screen_set/screen_set.h"
#include "app/tessel_tool_app.h"
#include "document/user_prompt.h"
#include "platform/ini_settings_store.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

class CScreenshotPrompt : public tessel::CUserPrompt {
public:
    void ShowMessage(const tessel::tagMessage&) override {}
    tessel::PromptAnswer AskYesNo(const tessel::tagMessage&) override {
        return tessel::PromptAnswer::kYes;
    }
    bool RunEditingSize(tessel::CSetRangeDlg&) override { return true; }
    std::optional<int> ChooseUnit(int unitMode) override { return unitMode; }
    tessel::PromptAnswer AskYesNoCancel(const tessel::tagMessage&) override {
        return tessel::PromptAnswer::kNo;
    }
    std::optional<std::string> ChooseFileToOpen(const tessel::tagFileDialog&) override {
        return std::nullopt;
    }
    std::optional<std::string> ChooseFileToSave(const tessel::tagFileDialog&) override {
        return std::nullopt;
    }
    bool RunUnlockPreview(tessel::CUnlockPreview&) override { return true; }
};

// Lets the application work until done() holds; false when it does not within ten seconds.
bool Settle(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(10000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // The screens paint what they show once the events of the change are done.
    for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir scratch;
    for (const char* folder : {"home", "config", "system", "runtime"})
        QDir(scratch.path()).mkdir(folder);
    QFile::setPermissions(scratch.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", scratch.filePath("home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", scratch.filePath("config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", scratch.filePath("runtime").toLocal8Bit());
    qputenv("TESSEL_USER_SETTINGS_DIR", scratch.filePath("config").toLocal8Bit());
    qputenv("TESSEL_SYSTEM_SETTINGS_DIR", scratch.filePath("system").toLocal8Bit());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TesselTool"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4) {
        QTextStream(stderr) << "usage: make_screenshots PROGRAM_FOLDER LAYOUT.tly OUT_DIR\n";
        return 2;
    }
    const QDir out(arguments.at(3));
    const auto store = tessel::OpenSettingsStore();
    CScreenshotPrompt prompt;
    tessel::CTesselToolRApp app(*store, prompt, arguments.at(1));
    if (!app.InitInstance({arguments.at(2)}, tessel::MakeScreens)) {
        QTextStream(stderr) << "make_screenshots: the application did not start\n";
        return 1;
    }
    tessel::CMainFrame& frame = app.Frame();
    frame.resize(1280, 800);
    const auto shoot = [&](const char* name, tessel::ScreenIndex screen) {
        if (!Settle([&] { return app.ShownScreen() == screen; })) {
            QTextStream(stderr) << "make_screenshots: the screen for " << name << " did not show\n";
            return false;
        }
        if (!out.mkpath(".") || !frame.grab().save(out.filePath(QString(name) + ".png"), "PNG")) {
            QTextStream(stderr) << "make_screenshots: " << out.filePath(name)
                                << " cannot be written\n";
            return false;
        }
        return true;
    };
    // A layout opens on the editing screen, with its pattern.
    bool made = shoot("editing", tessel::kEditingScreen);
    app.GoToMultipleLayout(false);
    made = made && shoot("grid", tessel::kMultipleLayoutScreen);
    app.GoToStartPage();
    made = made && shoot("start-page", tessel::kStartPageScreen);
    app.ExitInstance();
    return made ? 0 : 1;
}

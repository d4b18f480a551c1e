// TesselTool: lays a quilting design out over a whole quilt and writes it for the machine.
#include "app/dialogs/dialog_prompt.h"
#include "app/frame/main_frame.h"
#include "app/screen_set/screen_set.h"
#include "app/tessel_tool_app.h"
#include "platform/ini_settings_store.h"
#include "platform/program_version.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

int main(int argc, char* argv[]) {
    if (tessel::PrintVersionIfAsked(argc, argv, "TesselTool")) return 0;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TesselTool"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tesseltool.svg")));
    // What Qt left of the command line after taking its own options.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    const auto store = tessel::OpenSettingsStore();
    const QString programFolder = QApplication::applicationDirPath();
    tessel::CDialogPrompt prompt(*store, programFolder);
    tessel::CTesselToolRApp app(*store, prompt, programFolder);
    if (!app.InitInstance(arguments, tessel::MakeScreens)) return 0;
    // Damaged settings are mended by now; once the window is up, the user hears what that cost.
    const QString damage = tessel::SettingsDamageMessage(store->CheckHives());
    if (!damage.isEmpty()) {
        QTimer::singleShot(0, &app.Frame(), [&app, damage] {
            QMessageBox::warning(&app.Frame(), QStringLiteral("TesselTool"), damage);
        });
    }
    const int code = QApplication::exec();
    app.ExitInstance();
    return code;
}

// TesselTool: lays a quilting design out over a whole quilt and writes it for the machine.
#include "app/dialogs/dialog_prompt.h"
#include "app/tessel_tool_app.h"
#include "platform/ini_settings_store.h"
#include "screens/screen_set.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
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
    const int code = QApplication::exec();
    app.ExitInstance();
    return code;
}

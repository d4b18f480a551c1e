// The drawing library's one export: runs a drawing command in a GUI application of its own.
#include "cli/command.h"
#include "cli/drawing/drawing_runs.h"
#include "cli/drawing_library.h"

#include <QGuiApplication>

#include <map>
#include <memory>

namespace tessel::cli {
namespace {

using Run = int (*)(const QCommandLineParser&);

struct tagDrawingRun {
    Run run = nullptr;
    // Text is laid out with the fonts of a GUI application; pictures of stitches need none, and
    // start faster without one.
    bool laysOutText = false;
};

tagDrawingRun DrawingRunOf(const QString& name) {
    static const std::map<QString, tagDrawingRun> runs{
        {QStringLiteral("render"), {RunRender, false}},
        {QStringLiteral("thumbnail"), {RunThumbnail, false}},
        {QStringLiteral("print"), {RunPrint, true}},
        {QStringLiteral("catalogue"), {RunCatalogue, true}},
    };
    const auto found = runs.find(name);
    return found == runs.end() ? tagDrawingRun{} : found->second;
}

}  // namespace
}  // namespace tessel::cli

extern "C" __attribute__((visibility("default"))) int TesselRunDrawingCommand(int argc,
                                                                              char** argv) {
    using namespace tessel::cli;
    const tagDrawingRun drawing = DrawingRunOf(QString::fromLocal8Bit(argc >= 2 ? argv[1] : ""));
    std::unique_ptr<QCoreApplication> app;
    if (drawing.laysOutText) {
        // The tool never opens a window, so it needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("tessel"));
    QStringList arguments = QCoreApplication::arguments();
    const CCommand* described = FindCommand(arguments.value(1));
    if (!described || !drawing.run) {
        return Fail(QStringLiteral("'%1' is not a drawing command").arg(arguments.value(1)));
    }
    CCommand command = *described;
    command.run = drawing.run;
    arguments.removeAt(1);
    return RunCommand(command, arguments);
}

static_assert(std::is_same_v<decltype(&TesselRunDrawingCommand), tessel::cli::DrawingEntry>);

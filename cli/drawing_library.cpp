#include "cli/drawing_library.h"

#include "cli/command.h"

#include <QLibrary>

#include <filesystem>

namespace tessel::cli {

int RunDrawingCommand(const char* library, int argc, char** argv) {
    const auto cannotLoad = [](const QString& reason) {
        return Fail(QStringLiteral("the drawing commands cannot be loaded: %1").arg(reason));
    };
    // The library is found beside the program itself (symbolic links resolved), never on a search
    // path that the environment could change.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return cannotLoad(QString::fromStdString(error.message()));
    QLibrary drawing(QString::fromStdString((program.parent_path() / library).string()));
    const auto entry = reinterpret_cast<DrawingEntry>(drawing.resolve(kDrawingEntryName));
    if (!entry) return cannotLoad(drawing.errorString());
    return entry(argc, argv);
}

}  // namespace tessel::cli

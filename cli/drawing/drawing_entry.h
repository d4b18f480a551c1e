// What each drawing library's export does: runs one of its drawing commands in the application
// that the command needs.
#pragma once

#include <QCommandLineParser>
#include <QString>

#include <map>

namespace tessel::cli {

struct tagDrawingRun {
    int (*run)(const QCommandLineParser&) = nullptr;
    // Text is laid out with the fonts of a GUI application; pictures of stitches need none, and
    // start faster without one.
    bool laysOutText = false;
};

// Runs the command of argv[1] from runs, the drawing commands of the library.
int RunDrawingEntry(int argc, char** argv, const std::map<QString, tagDrawingRun>& runs);

}  // namespace tessel::cli

// The export of a drawing library: C linkage, visible outside it, tied to the loader's type.
#define TESSEL_DRAWING_ENTRY(...)                                                                \
    extern "C" __attribute__((visibility("default"))) int TesselRunDrawingCommand(int argc,      \
                                                                                  char** argv) { \
        static const std::map<QString, tessel::cli::tagDrawingRun> runs{__VA_ARGS__};            \
        return tessel::cli::RunDrawingEntry(argc, argv, runs);                                   \
    }                                                                                            \
    static_assert(std::is_same_v<decltype(&TesselRunDrawingCommand), tessel::cli::DrawingEntry>)

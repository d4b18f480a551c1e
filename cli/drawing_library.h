// The drawing library: the commands that draw, print or lay out text, in a library of their own
// beside the tool, so that the tool itself links only the core and QtCore.
#pragma once

namespace tessel::cli {

// The library's file, in the tool's own folder, and the one function it exports.
inline constexpr char kDrawingLibraryFile[] = "TesselDrawing.so";
inline constexpr char kDrawingEntryName[] = "TesselRunDrawingCommand";
// Takes the tool's command line (argv[1] names a drawing command) and returns its exit code.
using DrawingEntry = int (*)(int argc, char** argv);

// Loads the library from the tool's folder and runs the drawing command of argv[1].
int RunDrawingCommand(int argc, char** argv);

}  // namespace tessel::cli

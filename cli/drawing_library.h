// The drawing libraries: the commands that draw, print or lay out text, in libraries of their own
// beside the tool, so that the tool itself links only the core and QtCore. Pictures need QtGui
// alone; printing also brings QtPrintSupport and QtWidgets, which pictures are spared.
#pragma once

namespace tessel::cli {

// The libraries' files, in the tool's own folder, and the one function each exports.
inline constexpr char kPicturesLibrary[] = "TesselPictures.so";
inline constexpr char kPrintingLibrary[] = "TesselPrinting.so";
inline constexpr char kDrawingEntryName[] = "TesselRunDrawingCommand";
// Takes the tool's command line (argv[1] names a drawing command) and returns its exit code.
using DrawingEntry = int (*)(int argc, char** argv);

// Loads the library of that file from the tool's folder and runs the drawing command of argv[1].
int RunDrawingCommand(const char* library, int argc, char** argv);

}  // namespace tessel::cli

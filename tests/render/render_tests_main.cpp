// Runs the picture tests of the stitch drawing in one program; a class name first runs that class
// alone.
#include "tests/support/test_classes.h"

#include <QGuiApplication>
#include <QStandardPaths>

namespace tessel {
// These runners are declared by hand, so name and parameters must match the definition in each
// class's test source, or the program does not link.
int RunDrawCtrlTests(int argc, char** argv);
int RunDesignThumbnailTests(int argc, char** argv);
int RunPictureOutputTests(int argc, char** argv);
int RunQuiltPictureTests(int argc, char** argv);
int RunQtConversionsTests(int argc, char** argv);
int RunRasterBandsTests(int argc, char** argv);
int RunWorkerThreadsTests(int argc, char** argv);
}  // namespace tessel

int main(int argc, char** argv) {
    // Qt needs the application object before fonts or pixmaps are used, so it is built ahead of
    // the tests and lives until main returns.
    QGuiApplication app(argc, argv);
    // From here on the standard writable locations point to test folders, which keeps the tests
    // away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    return tessel::test::RunTestClasses(
        argc, argv,
        {
            {"TestDrawCtrl", tessel::RunDrawCtrlTests},
            {"TestDesignThumbnail", tessel::RunDesignThumbnailTests},
            {"TestPictureOutputs", tessel::RunPictureOutputTests},
            {"TestQuiltPicture", tessel::RunQuiltPictureTests},
            {"TestQtConversions", tessel::RunQtConversionsTests},
            {"TestRasterBands", tessel::RunRasterBandsTests},
            {"TestWorkerThreads", tessel::RunWorkerThreadsTests},
        });
}

// Runs the tests of the layout screens in one program, with test-mode paths; a class name first
// runs that class alone.
#include "tests/support/test_classes.h"

#include <QApplication>
#include <QStandardPaths>

namespace tessel {
int RunMultiViewTests(int argc, char** argv);
int RunSingleViewTests(int argc, char** argv);
int RunUnlockPreviewDlgTests(int argc, char** argv);
int RunLayoutRoadTests(int argc, char** argv);
}  // namespace tessel

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    return tessel::test::RunTestClasses(
        argc, argv,
        {
            {"TestMultiView", tessel::RunMultiViewTests},
            {"TestSingleView", tessel::RunSingleViewTests},
            {"TestUnlockPreviewDlg", tessel::RunUnlockPreviewDlgTests},
            {"TestLayoutRoad", tessel::RunLayoutRoadTests},
        });
}

// Runs the tests of the layout screens in one program, with test-mode paths.
#include <QApplication>
#include <QStandardPaths>

namespace tessel {
int RunPatternAreaTests(int argc, char** argv);
int RunMultiViewTests(int argc, char** argv);
int RunSingleViewTests(int argc, char** argv);
int RunUnlockPreviewDlgTests(int argc, char** argv);
int RunLayoutRoadTests(int argc, char** argv);
}  // namespace tessel

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int failed = tessel::RunPatternAreaTests(argc, argv);
    failed += tessel::RunMultiViewTests(argc, argv);
    failed += tessel::RunSingleViewTests(argc, argv);
    failed += tessel::RunUnlockPreviewDlgTests(argc, argv);
    failed += tessel::RunLayoutRoadTests(argc, argv);
    return failed;
}

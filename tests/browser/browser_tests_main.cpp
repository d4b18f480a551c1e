// Runs the design browser's tests in one program.
#include <QApplication>
#include <QStandardPaths>

namespace tessel {
int RunFolderPathTests(int argc, char** argv);
int RunThumbnailCellTests(int argc, char** argv);
int RunFileListTests(int argc, char** argv);
int RunSelectViewTests(int argc, char** argv);
int RunFolderTreeTests(int argc, char** argv);
}  // namespace tessel

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int failed = tessel::RunFolderPathTests(argc, argv);
    failed += tessel::RunThumbnailCellTests(argc, argv);
    failed += tessel::RunFileListTests(argc, argv);
    failed += tessel::RunSelectViewTests(argc, argv);
    failed += tessel::RunFolderTreeTests(argc, argv);
    return failed;
}

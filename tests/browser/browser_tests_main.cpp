// Runs the design browser's tests in one program; a class name first runs that class alone.
#include "tests/support/test_classes.h"

#include <QApplication>
#include <QStandardPaths>

namespace tessel {
// Makes the application object, switches QStandardPaths to its test locations so that the user's
// own settings and data folders are not used, and hands the arguments to RunTestClasses with a
// table of names and functions. A test class needs both a declaration here and an entry in that
// table to be run.
int RunFolderPathTests(int argc, char** argv);
int RunThumbnailCellTests(int argc, char** argv);
int RunFileListTests(int argc, char** argv);
int RunSelectViewTests(int argc, char** argv);
int RunFolderTreeTests(int argc, char** argv);
}  // namespace tessel

int main(int argc, char** argv) {
    // Comes first because Qt allows no widget to be made before a QApplication exists.
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    return tessel::test::RunTestClasses(argc, argv,
                                        {
                                            {"TestFolderPaths", tessel::RunFolderPathTests},
                                            {"TestThumbnailCell", tessel::RunThumbnailCellTests},
                                            {"TestFileList", tessel::RunFileListTests},
                                            {"TestSelectView", tessel::RunSelectViewTests},
                                            {"TestFolderTree", tessel::RunFolderTreeTests},
                                        });
}

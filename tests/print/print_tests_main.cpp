// Runs the tests of the printed pages in one program; a class name first runs that class alone.
#include "tests/support/test_classes.h"

#include <QGuiApplication>
#include <QStandardPaths>

namespace tessel {
// The shown test classes sit in unnamed namespaces, so main can reach them only through functions
// like these, defined at the end of their test files. A new class needs a declaration here and an
// entry in the table below; without the entry it is not handed to the runner.
int RunTiledPolylinesTests(int argc, char** argv);
int RunPageTilingTests(int argc, char** argv);
int RunStitchOutlineTests(int argc, char** argv);
int RunTemplatePagesTests(int argc, char** argv);
int RunSummaryPageTests(int argc, char** argv);
int RunPrinterPaperTests(int argc, char** argv);
}  // namespace tessel

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Sends the writable standard paths to test locations, so it has to come before a test asks
    // for one.
    QStandardPaths::setTestModeEnabled(true);
    return tessel::test::RunTestClasses(argc, argv,
                                        {
                                            {"TiledPolylinesTest",
                                             tessel::RunTiledPolylinesTests},
                                            {"PageTilingTest", tessel::RunPageTilingTests},
                                            {"StitchOutlineTest", tessel::RunStitchOutlineTests},
                                            {"TemplatePagesTest", tessel::RunTemplatePagesTests},
                                            {"SummaryPageTest", tessel::RunSummaryPageTests},
                                            {"PrinterPaperTest", tessel::RunPrinterPaperTests},
                                        });
}

// Runs the tests of the printed pages in one program.
#include <QGuiApplication>
#include <QStandardPaths>

namespace tessel {
int RunPageTilingTests(int argc, char** argv);
int RunStitchOutlineTests(int argc, char** argv);
int RunTemplatePagesTests(int argc, char** argv);
int RunSummaryPageTests(int argc, char** argv);
int RunPrinterPaperTests(int argc, char** argv);
}  // namespace tessel

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int failed = tessel::RunPageTilingTests(argc, argv);
    failed += tessel::RunStitchOutlineTests(argc, argv);
    failed += tessel::RunTemplatePagesTests(argc, argv);
    failed += tessel::RunSummaryPageTests(argc, argv);
    failed += tessel::RunPrinterPaperTests(argc, argv);
    return failed;
}

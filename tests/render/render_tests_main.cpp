// Runs the picture tests of the stitch drawing in one program.
#include <QGuiApplication>
#include <QStandardPaths>

namespace tessel {
int RunDrawCtrlTests(int argc, char** argv);
int RunDesignThumbnailTests(int argc, char** argv);
int RunPictureOutputTests(int argc, char** argv);
int RunQuiltPictureTests(int argc, char** argv);
}  // namespace tessel

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int failed = tessel::RunDrawCtrlTests(argc, argv);
    failed += tessel::RunDesignThumbnailTests(argc, argv);
    failed += tessel::RunPictureOutputTests(argc, argv);
    failed += tessel::RunQuiltPictureTests(argc, argv);
    return failed;
}

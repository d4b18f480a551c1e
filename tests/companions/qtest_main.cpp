// Runs every registered test class of the companions, with a GUI application for the dialogs.
#include "tests/companions/qtest_cases.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    int failures = 0;
    for (const auto& makeCase : tessel::test::QtTestCases()) {
        const std::unique_ptr<QObject> testCase = makeCase();
        failures += QTest::qExec(testCase.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

// Runs every registered test class of the companions, with a GUI application for the dialogs; a
// class name first runs that class alone.
#include "tests/companions/qtest_cases.h"
#include "tests/support/test_classes.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    std::vector<tessel::test::tagTestClass> classes;
    for (const auto& makeCase : tessel::test::QtTestCases()) {
        const std::unique_ptr<QObject> named = makeCase();
        classes.push_back(
            {tessel::test::PlainClassName(*named), [makeCase](int count, char** list) {
                 const std::unique_ptr<QObject> testCase = makeCase();
                 return QTest::qExec(testCase.get(), count, list);
             }});
    }
    return tessel::test::RunTestClasses(argc, argv, classes) == 0 ? 0 : 1;
}

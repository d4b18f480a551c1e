// Paths of browsed folders: one separator between folder and name, going up never past the
// root, and the components that titles and the tree follow.
#include "browser/folder_paths.h"

#include <QTest>

namespace tessel {

class TestFolderPaths : public QObject {
    Q_OBJECT

private slots:
    void joinAddsOneSeparator_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        // A folder that ends in the separator already gets no second one: "/media/stick/" gives
        // "/media/stick/Quilts", never "/media/stick//Quilts".
        QTest::newRow("volume root") << "/media/stick/"
                                     << "/media/stick/Quilts";
        QTest::newRow("system root") << "/"
                                     << "/Quilts";
        QTest::newRow("desktop") << "/home/q/Desktop"
                                 << "/home/q/Desktop/Quilts";
    }
    void joinAddsOneSeparator() {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(JoinFolderPath(folder, QStringLiteral("Quilts")), expected);
    }

    void parentStopsAtTheRoot_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("parent");
        QTest::newRow("below a folder") << "/home/q/Desktop/Quilts"
                                        << "/home/q/Desktop";
        // The root keeps its own slash. Cutting "/Quilts" just before its last separator would
        // leave an empty string.
        QTest::newRow("below the root") << "/Quilts"
                                        << "/";
        // With no separator there is nothing to go up to and the path comes back unchanged, so
        // code that climbs cannot wait for an empty result.
        QTest::newRow("no separator") << "Quilts"
                                      << "Quilts";
    }
    void parentStopsAtTheRoot() {
        QFETCH(QString, path);
        QFETCH(QString, parent);
        QCOMPARE(ParentFolderPath(path), parent);
    }

    void lastComponentsTopmostFirst() {
        QCOMPARE(LastComponents(QStringLiteral("/home/q/Documents/a/b"), 2),
                 QStringList({"a", "b"}));
        // Asking for three components of a path that has two gives those two, without empty
        // entries to fill the count.
        QCOMPARE(LastComponents(QStringLiteral("a/b"), 3), QStringList({"a", "b"}));
        QCOMPARE(LastComponents(QStringLiteral("/x"), 0), QStringList());
    }
};

// Returns what qExec returns: 0 when all tests of the class passed, another number otherwise.
int RunFolderPathTests(int argc, char** argv) {
    TestFolderPaths test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "folder_paths_test.moc"

// Where the driver installer of each model family is looked for, and what its start reports.
#include "companions/model_picker/driver_installer.h"

#include "tests/companions/marking_installer.h"
#include "tests/companions/qtest_cases.h"

#include <QTemporaryDir>
#include <QTest>

namespace tessel {

// Checks the finding and the starting of a driver installer apart from each other. The path is
// worked out from strings alone, so its tests need no files, while the start runs a real script in
// a temporary folder.
class DriverInstallerTest : public QObject {
    Q_OBJECT

private slots:
    void InstallerLiesBesideTheProgramFolder_data() {
        QTest::addColumn<int>("machineType");
        QTest::addColumn<QString>("expected");
        QTest::newRow("QX60 / Lumina 60") << 1 << "/opt/tessel/Driver(K1)/DrvSetup";
        QTest::newRow("QX70 / Lumina 70") << 3 << "/opt/tessel/Driver(K2)/DrvSetup";
        QTest::newRow("QX50 / Lumina 50") << 5 << "/opt/tessel/Driver(K4)/DrvSetup";
        // Types 5 and 10 share one driver folder.
        QTest::newRow("QX52 / Lumina 52L") << 10 << "/opt/tessel/Driver(K4)/DrvSetup";
        // An empty path stands for a model without an installer.
        QTest::newRow("QX45 / QX40 has none") << 6 << "";
        QTest::newRow("QX40 has none") << 7 << "";
    }
    void InstallerLiesBesideTheProgramFolder() {
        QFETCH(int, machineType);
        QFETCH(QString, expected);
        QCOMPARE(DriverInstallerPath(QStringLiteral("/opt/tessel/bin"), machineType), expected);
        // A slash at the end must not count as a further folder level.
        QCOMPARE(DriverInstallerPath(QStringLiteral("/opt/tessel/bin/"), machineType), expected);
    }

    void ProgramFolderWithoutParentHasNoInstaller() {
        QCOMPARE(DriverInstallerPath(QStringLiteral("/"), 1), QString());
    }

    // Three states in turn: no file, a file that may not be executed, and one that may. Only the
    // last can start.
    void StartReportsWhetherTheInstallerRan() {
        QTemporaryDir folder;
        const QString installer = folder.filePath(QStringLiteral("DrvSetup"));
        QVERIFY(!StartDriverInstaller(installer));
        QVERIFY(test::WriteMarkingInstaller(installer, false));
        QVERIFY(!StartDriverInstaller(installer));
        QVERIFY(test::WriteMarkingInstaller(installer));
        QVERIFY(StartDriverInstaller(installer));
        // The script runs as a process of its own, so its mark may appear only after the start has
        // been reported.
        QTRY_VERIFY(test::InstallerStarted(folder.path()));
    }
};

TESSEL_QTEST_CASE(DriverInstallerTest);

}  // namespace tessel

#include "driver_installer_test.moc"

// The staged program as the user starts it: a second start only brings the first forward.
#include "document/settings.h"
#include "platform/ini_settings_store.h"
#include "platform/single_instance.h"
#include "tests/app/app_fixture.h"
#include "tests/companions/qtest_cases.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace tessel {
namespace {

// Starts the staged program as a child process and watches it from outside, through its exit code,
// its state and the settings it writes. The child inherits HOME from the test, so both look at the
// same fresh settings. This limit, 30 seconds, bounds each wait for a process.
constexpr int kProgramTimeoutMs = 30000;

}  // namespace

class ProgramsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        folders.emplace();
        home.emplace();
        qputenv("HOME", home->path().toLocal8Bit());
    }
    void cleanup() {
        folders.reset();
        home.reset();
    }

    void SecondStartRaisesTheFirstAndEnds() {
        // The test itself plays the first copy, so the started program finds the name taken; the
        // claim lasts until this object goes.
        CSingleInstance first(QStringLiteral("TESSELTOOLS_MUTEX"));
        QCOMPARE(first.Claim(), CSingleInstance::kFirstCopy);
        QSignalSpy raised(&first, &CSingleInstance::raiseRequested);

        QProcess second;
        second.start(test::StagedFile(QStringLiteral("TesselTool")), {});
        QVERIFY(second.waitForFinished(kProgramTimeoutMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(raised.count(), 1);
        // It ended before it looked at the settings.
        QCOMPARE(OpenSettingsStore()->ReadDword(SettingsHive::kCurrentUser, kProductKey,
                                                kMachineTypeValue),
                 std::nullopt);
    }

    void RunningProgramKeepsASecondFromStarting() {
        QProcess program;
        program.start(test::StagedFile(QStringLiteral("TesselTool")), {});
        QVERIFY(program.waitForStarted(kProgramTimeoutMs));
        // The first-start copy shows that it holds the name and has its settings.
        QTRY_COMPARE_WITH_TIMEOUT(OpenSettingsStore()->ReadDword(SettingsHive::kCurrentUser,
                                                                 kProductKey, kMachineTypeValue),
                                  std::optional<std::uint32_t>(3), kProgramTimeoutMs);
        QProcess second;
        second.start(test::StagedFile(QStringLiteral("TesselTool")), {});
        QVERIFY(second.waitForFinished(kProgramTimeoutMs));
        QCOMPARE(second.exitCode(), 0);
        // An exit code of 0 alone would not show that the first copy survived.
        QCOMPARE(program.state(), QProcess::Running);
        // The program would go on running, so it is ended and waited for before cleanup removes
        // its home.
        program.kill();
        QVERIFY(program.waitForFinished(kProgramTimeoutMs));
    }

private:
    std::optional<test::CTestFolders> folders;
    std::optional<QTemporaryDir> home;
};

TESSEL_QTEST_CASE(ProgramsTest);

}  // namespace tessel

#include "programs_test.moc"

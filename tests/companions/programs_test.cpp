// The staged programs run as the user runs them: a second ModelPicker only raises the first, and
// SettingsReset leaves the next start of TesselTool a first start.
#include "document/settings.h"
#include "platform/ini_settings_store.h"
#include "platform/single_instance.h"
#include "tests/companions/qtest_cases.h"
#include "tests/companions/test_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace tessel {

namespace {

// Upper limit in milliseconds (30 s) for a program to start, to end, or to store its first
// settings.
constexpr int kProgramTimeoutMs = 30000;

// A command users type, as staged.
QString StagedProgram(const char* name) {
    // TESSEL_STAGE_DIR must name the staging folder before the tests run; the program is looked up
    // in its bin folder.
    return QDir(qEnvironmentVariable("TESSEL_STAGE_DIR"))
        .filePath(QStringLiteral("bin/") + QLatin1String(name));
}

// Runs a program to its end; false when it did not end by itself with exit code 0.
bool RunToEnd(QProcess& process, const char* name) {
    // The child inherits this process's environment, so it uses the runtime and settings folders
    // that CTestFolders has just set.
    process.start(StagedProgram(name), {});
    // False also when the program could not be started or is still running after the timeout. The
    // exit status is tested before the exit code, which means nothing after a crash.
    return process.waitForFinished(kProgramTimeoutMs) &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

std::optional<std::uint32_t> UserDword(const CSettingsStore& store, std::string_view key,
                                       std::string_view name) {
    return store.ReadDword(SettingsHive::kCurrentUser, key, name);
}

}  // namespace

class ProgramsTest : public QObject {
    Q_OBJECT

private slots:
    // The folders must exist before a test opens a store, claims a name or starts a program, since
    // their constructor sets the environment variables those depend on.
    void init() { folders.emplace(); }
    void cleanup() { folders.reset(); }

    // The test itself plays the first copy, so that it can watch the raise request arrive as a
    // signal in its own process.
    void SecondModelPickerRaisesTheFirstAndEnds() {
        CSingleInstance first(QStringLiteral("MODELPICKER_MUTEX"));
        // The name has to be held before the program starts; otherwise the program would be the
        // first copy and stay open until RunToEnd gives up.
        QCOMPARE(first.Claim(), CSingleInstance::kFirstCopy);
        QSignalSpy raised(&first, &CSingleInstance::raiseRequested);

        QProcess second;
        QVERIFY(RunToEnd(second, "tesseltool-modelpicker"));
        // RunToEnd blocks without running the event loop, so the request may be delivered only
        // while this check waits.
        QTRY_COMPARE(raised.count(), 1);
        // It ended before it looked at the settings.
        const auto store = OpenSettingsStore();
        QCOMPARE(UserDword(*store, kProductKey, kMachineTypeValue), std::nullopt);
    }

    void KilledModelPickerLeavesTheNameFree() {
        QProcess picker;
        // Not RunToEnd: the first picker has to stay open while the second one comes and goes.
        picker.start(StagedProgram("tesseltool-modelpicker"), {});
        QVERIFY(picker.waitForStarted(kProgramTimeoutMs));
        // Its first run stores the default model, with the lock already taken.
        QTRY_COMPARE_WITH_TIMEOUT(UserDword(*OpenSettingsStore(), kProductKey, kMachineTypeValue),
                                  std::optional<std::uint32_t>(5), kProgramTimeoutMs);
        QProcess second;
        QVERIFY(RunToEnd(second, "tesseltool-modelpicker"));
        // Shows that the second copy gave way to a live first one, rather than finding the name
        // free.
        QCOMPARE(picker.state(), QProcess::Running);

        // On Unix this is SIGKILL, so the picker gets no chance to tidy up. Waiting for its end
        // matters, as a dying process could still hold the lock when the name is claimed.
        picker.kill();
        QVERIFY(picker.waitForFinished(kProgramTimeoutMs));
        CSingleInstance next(QStringLiteral("MODELPICKER_MUTEX"));
        QCOMPARE(next.Claim(), CSingleInstance::kFirstCopy);
        // The socket left behind does not keep the new copy from hearing later starts.
        QSignalSpy raised(&next, &CSingleInstance::raiseRequested);
        QProcess later;
        QVERIFY(RunToEnd(later, "tesseltool-modelpicker"));
        QTRY_COMPARE(raised.count(), 1);
    }

    void SettingsResetMakesTheNextStartAFirstStart() {
        {
            // The block ends this store's life before another process works on the same settings.
            const auto store = OpenSettingsStore();
            store->CreateKey(SettingsHive::kLocalMachine, kProductKey, nullptr);
            // 10 differs from the default model 5 and from the user's 1 below, so a 10 in the user
            // hive at the end can only have come from here.
            store->WriteDword(SettingsHive::kLocalMachine, kProductKey, kMachineTypeValue, 10);
            // Comes before the user's own choices, so that model 1 and unit mode 0 replace the
            // first-start values 10 and 1.
            CopyFirstStartSettings(*store);
            store->WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue, 1);
            store->WriteDword(SettingsHive::kCurrentUser, kSettingsKey, kUnitModeValue, 0);
            store->CreateKey(SettingsHive::kCurrentUser, "Software\\Corvel\\TesselTool\\Workspace",
                             nullptr);
            store->WriteString(SettingsHive::kCurrentUser,
                               "Software\\Corvel\\TesselTool\\Workspace", "ApplicationLook",
                               "blue");
            // A neighbour under the same parent key, which shows that the reset does not take the
            // whole parent with it.
            store->CreateKey(SettingsHive::kCurrentUser, "software\\Corvel\\OtherProgram", nullptr);
            store->WriteDword(SettingsHive::kCurrentUser, "software\\Corvel\\OtherProgram", "Kept",
                              1);
        }
        // The second run finds the settings already gone and must still succeed without a word.
        for (int run = 1; run <= 2; ++run) {
            QProcess reset;
            QVERIFY2(RunToEnd(reset, "tesseltool-settingsreset"), qPrintable(QString::number(run)));
            QCOMPARE(reset.readAllStandardOutput(), QByteArray());
            QCOMPARE(reset.readAllStandardError(), QByteArray());
        }

        const auto store = OpenSettingsStore();
        QCOMPARE(UserDword(*store, kProductKey, kMachineTypeValue), std::nullopt);
        QCOMPARE(UserDword(*store, kSettingsKey, kUnitModeValue), std::nullopt);
        QCOMPARE(store->ReadString(SettingsHive::kCurrentUser,
                                   "software\\corvel\\tesseltool\\workspace", "ApplicationLook"),
                 std::nullopt);
        QCOMPARE(UserDword(*store, "software\\Corvel\\OtherProgram", "Kept"),
                 std::optional<std::uint32_t>(1));
        QCOMPARE(store->ReadDword(SettingsHive::kLocalMachine, kProductKey, kMachineTypeValue),
                 std::optional<std::uint32_t>(10));

        // Plays the next start: model 10 comes over from the machine hive again, and the unit mode
        // is back to 1 instead of the user's 0.
        CopyFirstStartSettings(*store);
        QCOMPARE(UserDword(*store, kProductKey, kMachineTypeValue),
                 std::optional<std::uint32_t>(10));
        QCOMPARE(UserDword(*store, kSettingsKey, kUnitModeValue), std::optional<std::uint32_t>(1));
    }

    // A damaged settings file is reset all the same, with one line on the error stream that
    // says where the damaged file was kept.
    void SettingsResetOnADamagedFileSaysWhereTheDamageWent() {
        const QString hive = folders->UserSettings() + QStringLiteral("/user-settings.ini");
        {
            const auto store = OpenSettingsStore();
            QVERIFY(store->CreateKey(SettingsHive::kCurrentUser, kSettingsKey, nullptr));
            QVERIFY(store->WriteDword(SettingsHive::kCurrentUser, kSettingsKey, kUnitModeValue, 0));
            QFile file(hive);
            // Appending leaves the valid entries in place and adds one line with a control
            // character in its name. The text is sure to be on disk only once the file closes at
            // the end of this block, before the reset runs.
            QVERIFY(file.open(QIODevice::Append));
            file.write("UnitMode\x01=garbled\n");
        }
        QProcess reset;
        QVERIFY(RunToEnd(reset, "tesseltool-settingsreset"));
        QCOMPARE(reset.readAllStandardOutput(), QByteArray());
        const QString told = QString::fromLocal8Bit(reset.readAllStandardError());
        const QStringList copies = QDir(folders->UserSettings())
                                       .entryList({QStringLiteral("user-settings.ini.damaged-*")});
        // Also guards copies[0] below, because a failed comparison leaves the test at once.
        QCOMPARE(copies.size(), 1);
        // Comparing the whole stream rules out any further output. Both paths go in through one
        // arg call, so a percent sign in the first is not taken for a placeholder.
        QCOMPARE(told, QStringLiteral("SettingsReset: your settings file %1 was damaged; it was "
                                      "reset all the same. The damaged file was kept as %2.\n")
                           .arg(hive, QDir(folders->UserSettings()).filePath(copies[0])));
        const auto store = OpenSettingsStore();
        QCOMPARE(UserDword(*store, kSettingsKey, kUnitModeValue), std::nullopt);
        QVERIFY(store->CheckHives().empty());
    }

private:
    // Held as an optional so that each test gets new folders and the old ones are deleted with
    // their contents.
    std::optional<test::CTestFolders> folders;
};

// Adds the class to the list during static initialisation, before main walks it.
TESSEL_QTEST_CASE(ProgramsTest);

}  // namespace tessel

#include "programs_test.moc"

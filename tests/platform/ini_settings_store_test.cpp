// The settings store on INI files: case, types, first and second start, deleting, two writers
// at once, damaged files mended and a full disk.
#include "platform/ini_settings_store.h"

#include "document/settings.h"
#include "platform/settings_folders.h"
#include "tests/support/failing_file_system.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tessel {

// Every test works on a fresh temporary folder with one user and one machine hive file. Many tests
// open a second store on the same paths: it shares no memory with the first, so what it reads must
// have gone through the file, as at the next start of the program.
class IniSettingsStoreTest : public QObject {
    Q_OBJECT

    static constexpr auto kUser = SettingsHive::kCurrentUser;
    static constexpr auto kMachine = SettingsHive::kLocalMachine;

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<CIniSettingsStore> store;

    // The "user" and "machine" subfolders do not exist at first. The store makes them when it
    // saves; a test that puts a file there itself has to call mkpath first.
    QString UserFile() const { return folder->filePath("user/user-settings.ini"); }
    QString MachineFile() const { return folder->filePath("machine/machine-settings.ini"); }

    // Replaces the whole file with exactly these bytes, bypassing the store. The parent folder
    // must already exist, since QFile creates files but not folders.
    void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private slots:
    // Runs once before all tests and turns Qt's standard paths to test locations, so the fallback
    // folder asked for in FoldersFollowTheEnvironment is not the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Qt Test calls this before each test and each data row, so no settings carry over. The folder
    // has to be set first because UserFile() and MachineFile() read it.
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        store = std::make_unique<CIniSettingsStore>(UserFile(), MachineFile());
    }

    void KeysAndNamesMatchWithoutRegardToCase() {
        bool created = false;
        QVERIFY(store->CreateKey(kUser, "software\\corvel\\TesselTool\\settings", &created));
        QVERIFY(created);
        QVERIFY(store->WriteDword(kUser, "SOFTWARE\\Corvel\\tesseltool\\Settings", "unitmode", 0));
        QVERIFY(store->WriteString(kUser, kSettingsKey, "DesignFolder", "/home/q/Designs, old"));
        // A second store reads what the first wrote, whatever the spelling.
        CIniSettingsStore reopened(UserFile(), MachineFile());
        QCOMPARE(reopened.ReadDword(kUser, kSettingsKey, kUnitModeValue), std::uint32_t(0));
        // Forward slashes separate the parts of a key just as backslashes do.
        QCOMPARE(reopened.ReadString(kUser, "Software/Corvel/TesselTool/Settings", "designfolder"),
                 std::string("/home/q/Designs, old"));
        // Creating the settings key also made the keys above it, so this one is found and created
        // turns false.
        QVERIFY(reopened.CreateKey(kUser, "software\\Corvel\\TesselTool", &created));
        QVERIFY(!created);
        // The hives stay apart: a value missing from the machine hive is not looked up in the user
        // hive.
        QCOMPARE(reopened.ReadDword(kMachine, kSettingsKey, kUnitModeValue), std::nullopt);
    }

    // Supplies the rows for the test of the same name without "_data". The texts hold characters
    // that mean something in an INI file and would be cut, split or changed if written unescaped.
    void StringsKeepEveryCharacter_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("separators") << QString("C:\\Designs\\a, b; c = d # e");
        QTest::newRow("quotes and lines") << QString("\"one\"\ntwo\r\tthree");
        // QSettings takes a value that starts this way for a serialised variant, so plain text
        // like it needs escaping.
        QTest::newRow("at sign first") << QString("@Variant(x)");
        QTest::newRow("non-ASCII") << QString::fromUtf8("Stoff \xc3\xa9t\xc3\xa9 \xf0\x9f\xa7\xb5");
    }

    void StringsKeepEveryCharacter() {
        QFETCH(QString, text);
        QVERIFY(store->CreateKey(kUser, kSettingsKey, nullptr));
        QVERIFY(store->WriteString(kUser, kSettingsKey, kDesignFolderValue, text.toStdString()));
        // Reading through a new store makes the text pass through both the escaping and the
        // parsing.
        CIniSettingsStore reopened(UserFile(), MachineFile());
        QCOMPARE(reopened.ReadString(kUser, kSettingsKey, kDesignFolderValue), text.toStdString());
    }

    // Files the store wrote before it read them itself were QSettings' INI files.
    void ReadsWhatQSettingsWrote() {
        // The "sz:" in front is the type tag of a stored string; the comparison below drops it
        // with mid(3).
        const QString text =
            QString::fromUtf8("sz:C:\\a, b; \"q\" = \xc3\xa9 \xf0\x9f\xa7\xb5\t@\n end ");
        QDir().mkpath(folder->filePath("user"));
        {
            // The inner block matters: the destructor of QSettings writes the file, and that must
            // happen before the store reads it.
            QSettings old(UserFile(), QSettings::IniFormat);
            // An entry named just "." marks that the key exists, and a leading dot sets value
            // names apart from subkeys. Names are stored in lower case.
            old.setValue("software/corvel/tesseltool/settings/.", QString());
            old.setValue("software/corvel/tesseltool/settings/.designfolder", text);
            old.setValue("software/corvel/tesseltool/settings/.unitmode", "dword:00000000");
            old.setValue("software/corvel/tesseltool/settings/.designfolder(180x180)",
                         "sz:/srv/180");
        }
        CIniSettingsStore reading(UserFile(), MachineFile());
        // The older way of writing must not count as damage, or a good file would be reported and
        // set aside.
        QVERIFY(reading.CheckHives().empty());
        QCOMPARE(reading.ReadString(kUser, kSettingsKey, kDesignFolderValue),
                 text.mid(3).toStdString());
        QCOMPARE(reading.ReadString(kUser, kSettingsKey, kDesignFolder180Value),
                 std::string("/srv/180"));
        // 0 proves the value was read, because a missing unit mode gives 1.
        QCOMPARE(ReadUnitMode(reading), 0);
    }

    void WritesNeedAnExistingKey() {
        // Writing a value does not create its key, so this fails until CreateKey has run.
        QVERIFY(!store->WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
        QVERIFY(store->CreateKey(kUser, kProductKey, nullptr));
        QVERIFY(store->WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
        // An empty name would come out as the bare "." entry that marks the key itself.
        QVERIFY(!store->WriteDword(kUser, kProductKey, "", 5));
        // A key part with a leading dot could not be told from a value name in the file.
        QVERIFY(!store->CreateKey(kUser, "software\\.hidden", nullptr));
        // Only separators leave no key part to create.
        QVERIFY(!store->CreateKey(kUser, "\\\\", nullptr));
        // A value and a subkey of the same name are two things.
        QVERIFY(store->WriteDword(kUser, kProductKey, "settings", 9));
        QVERIFY(store->CreateKey(kUser, kSettingsKey, nullptr));
        QVERIFY(store->DeleteTree(kUser, kSettingsKey));
        // In the file the value is ".settings" and the subkey "settings", so deleting the subkey's
        // tree leaves the 9 in place.
        QCOMPARE(store->ReadDword(kUser, kProductKey, "settings"), std::uint32_t(9));
    }

    void WrongTypedValuesReadAsMissing() {
        QVERIFY(store->CreateKey(kUser, kSettingsKey, nullptr));
        // The text "0" must not be converted to a number: ReadUnitMode below gives its default of
        // 1, where a conversion would give 0.
        QVERIFY(store->WriteString(kUser, kSettingsKey, kUnitModeValue, "0"));
        QVERIFY(store->WriteDword(kUser, kSettingsKey, kDesignFolderValue, 7));
        QCOMPARE(store->ReadDword(kUser, kSettingsKey, kUnitModeValue), std::nullopt);
        QCOMPARE(store->ReadString(kUser, kSettingsKey, kDesignFolderValue), std::nullopt);
        QCOMPARE(ReadUnitMode(*store), 1);
        // Values edited by hand: untyped, malformed, a list, a serialised variant.
        WriteFile(UserFile(),
                  "[software]\n"
                  "corvel\\tesseltool\\.=\n"
                  "corvel\\tesseltool\\.machinetype=5\n"
                  "corvel\\tesseltool\\.language=dword:zz\n"
                  "corvel\\tesseltool\\.threadselection=dword:1, 2\n"
                  "corvel\\tesseltool\\.unitmode=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n"
                  "corvel\\tesseltool\\.ok=dword:0000000a\n");
        // A new store is opened because the file was replaced behind the back of the first one.
        CIniSettingsStore edited(UserFile(), MachineFile());
        for (const char* name : {"MachineType", "Language", "ThreadSelection", "UnitMode"})
            QVERIFY2(!edited.ReadDword(kUser, kProductKey, name), name);
        // The digits are hexadecimal, so 0000000a is 10. The bad lines before it do not keep this
        // one from being read.
        QCOMPARE(edited.ReadDword(kUser, kProductKey, "OK"), std::uint32_t(10));
    }

    void FirstStartCopiesOnceOnly() {
        // This also creates the product key above it, which the next write needs.
        QVERIFY(store->CreateKey(kMachine, kSettingsKey, nullptr));
        QVERIFY(store->WriteDword(kMachine, kProductKey, kMachineTypeValue, 5));
        QVERIFY(store->WriteString(kMachine, kSettingsKey, kDesignFolder180Value, "/srv/180"));
        CopyFirstStartSettings(*store);
        CIniSettingsStore second(UserFile(), MachineFile());
        QCOMPARE(second.ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(5));
        // The machine hive has no language, so the built-in default is written instead. The same
        // holds for the unit mode below.
        QCOMPARE(second.ReadDword(kUser, kProductKey, kLanguageValue), std::uint32_t(1033));
        QCOMPARE(second.ReadString(kUser, kSettingsKey, kDesignFolder180Value),
                 std::string("/srv/180"));
        // The design folder is stored as an empty string, which is not the same as a missing
        // value.
        QCOMPARE(second.ReadString(kUser, kSettingsKey, kDesignFolderValue), std::string());
        QCOMPARE(second.ReadDword(kUser, kSettingsKey, kUnitModeValue), std::uint32_t(1));

        // The user's settings exist by now, so a later change to the machine default must not
        // replace the user's 5 with 10.
        QVERIFY(second.WriteDword(kMachine, kProductKey, kMachineTypeValue, 10));
        CopyFirstStartSettings(second);
        QCOMPARE(second.ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(5));
    }

    void DeleteTreeTakesEverythingBelowAndNothingBeside() {
        QVERIFY(store->CreateKey(kUser, kSettingsKey, nullptr));
        // This key's name begins with the whole name of the deleted one, so comparing bare
        // prefixes would wrongly take it along.
        QVERIFY(store->CreateKey(kUser, "software\\Corvel\\TesselToolBeside", nullptr));
        QVERIFY(store->WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
        QVERIFY(store->WriteDword(kUser, kSettingsKey, kUnitModeValue, 0));
        QVERIFY(store->DeleteTree(kUser, "Software\\Corvel\\TesselTool"));
        QCOMPARE(store->ReadDword(kUser, kProductKey, kMachineTypeValue), std::nullopt);
        QCOMPARE(store->ReadDword(kUser, kSettingsKey, kUnitModeValue), std::nullopt);
        bool created = false;
        QVERIFY(store->CreateKey(kUser, "software\\corvel\\tesseltoolbeside", &created));
        // Not created means it was still there after the deletion.
        QVERIFY(!created);
        // Deleting a key that is no longer there reports failure.
        QVERIFY(!store->DeleteTree(kUser, kProductKey));
        // The next start is a first start again.
        CopyFirstStartSettings(*store);
        // With nothing in the machine hive either, the built-in machine type 3 is used.
        QCOMPARE(store->ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(3));
    }

    void TwoProcessesWritingAtOnceLoseNothing() {
        // The writer program only writes values, so the key has to be there before it starts.
        QVERIFY(store->CreateKey(kUser, kProductKey, nullptr));
        constexpr int kEach = 60;
        QProcess first;
        QProcess second;
        // The key is passed with its length, so it need not end in a NUL. With the prefix and the
        // count added, the writer gets the four arguments it insists on.
        const QStringList common = {
            UserFile(), QString::fromLatin1(kProductKey.data(), qsizetype(kProductKey.size()))};
        first.start(TESSEL_SETTINGS_WRITER, common + QStringList{"a", QString::number(kEach)});
        second.start(TESSEL_SETTINGS_WRITER, common + QStringList{"b", QString::number(kEach)});
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(second.waitForFinished(60000));
        // The writer exits with 1 on a refused write and 2 on a wrong number of arguments, so 0
        // means all 60 writes were reported as done.
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        CIniSettingsStore after(UserFile(), MachineFile());
        for (int i = 0; i < kEach; ++i) {
            for (const char* prefix : {"a", "b"}) {
                const std::string name = prefix + std::to_string(i);
                // A process that saved an old picture of the file over the other's change would
                // leave gaps among the 120 values a0 to a59 and b0 to b59.
                QCOMPARE(after.ReadDword(kUser, kProductKey, name), std::uint32_t(i));
            }
        }
    }

    // Returns empty bytes for a file that cannot be opened, the same as for an empty one. Although
    // it stands among the slots, Qt Test does not run it, since it takes a parameter and returns a
    // value.
    QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Lists the copies set aside beside a hive file, as full paths so that they can be compared
    // with the path in a damage report.
    QStringList DamagedCopies(const QString& hiveFile) {
        const QFileInfo hive(hiveFile);
        QStringList copies;
        for (const QString& name :
             QDir(hive.absolutePath()).entryList({hive.fileName() + ".damaged-*"}, QDir::Files))
            copies << QDir(hive.absolutePath()).filePath(name);
        return copies;
    }

    // lost is the text the message must contain for a value that can still be named; unreadable
    // counts the lines that yield no name. A damaged value with a readable name therefore counts 0
    // lines.
    void DamagedFileKeepsWhatStillReads_data() {
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<QString>("lost");
        QTest::addColumn<int>("unreadable");
        QTest::addColumn<bool>("oversized");
        // The length is given because a NUL would otherwise end the text at once. The same goes
        // for the 36 bytes of the next row.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02", 3) << QString() << 1 << false;
        QTest::newRow("NUL inside a value")
            << QByteArray("corvel\\tesseltool\\.language=dword:\x00\n", 36)
            << "language (in software\\corvel\\tesseltool)" << 0 << false;
        QTest::newRow("broken utf-8") << QByteArray("corvel\\tesseltool\\.x=sz:\xff\xfe\n")
                                      << "x (in software\\corvel\\tesseltool)" << 0 << false;
        // The broken header is the one unreadable line. The value after it belongs to no known
        // section, so it is reported in "corvel" and not in "software\corvel".
        QTest::newRow("section name broken")
            << QByteArray("[soft\xffware]\ncorvel\\.y=dword:00000001\n") << QString("y (in corvel)")
            << 1 << false;
        QTest::newRow("unterminated section")
            << QByteArray("[software\ncorvel\\.z=dword:00000001\n") << QString("z (in corvel)") << 1
            << false;
        QTest::newRow("a line that is no setting")
            << QByteArray("no equals sign here\n") << QString() << 1 << false;
        QTest::newRow("50 MB") << QByteArray(50 * 1024 * 1024, 'x') << QString() << 0 << true;
    }

    // One damaged line costs only itself: the rest reads, a copy of the damage is set aside, the
    // file is mended, and the loss is told of once.
    void DamagedFileKeepsWhatStillReads() {
        QFETCH(QByteArray, damage);
        QFETCH(QString, lost);
        QFETCH(int, unreadable);
        QFETCH(bool, oversized);
        QDir().mkpath(folder->filePath("user"));
        // The damage sits between two good parts, so the test also shows that reading picks up
        // again at the second section header.
        const QByteArray file =
            "[software]\ncorvel\\tesseltool\\.=\n"
            "corvel\\tesseltool\\.machinetype=dword:00000005\n" +
            damage +
            "\n[software]\ncorvel\\tesseltool\\settings\\.=\n"
            "corvel\\tesseltool\\settings\\.unitmode=dword:00000000\n";
        WriteFile(UserFile(), file);
        CIniSettingsStore damaged(UserFile(), MachineFile());
        QCOMPARE(damaged.ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(5));
        // The unit mode comes after the 50 MB of filler, so for an oversized file only the value
        // before it is required.
        if (!oversized) QCOMPARE(ReadUnitMode(damaged), 0);

        const std::vector<tagSettingsDamage> told = damaged.CheckHives();
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(told[0].file, UserFile());
        QCOMPARE(told[0].oversized, oversized);
        QCOMPARE(told[0].unreadableLines, unreadable);
        QCOMPARE(told[0].installation, false);
        const QString message = SettingsDamageMessage(told);
        if (!lost.isEmpty()) QVERIFY2(message.contains(lost), qPrintable(message));
        QVERIFY2(message.contains(told[0].copy), qPrintable(message));
        QCOMPARE(DamagedCopies(UserFile()), QStringList{told[0].copy});
        // The copy holds the file byte for byte as it was before mending, so nothing is lost for
        // good.
        QCOMPARE(Contents(told[0].copy), file);

        // Told once: the mended file is sound, for this store and the next start.
        QVERIFY(damaged.CheckHives().empty());
        CIniSettingsStore next(UserFile(), MachineFile());
        QVERIFY(next.CheckHives().empty());
        // Mending must keep the values that were still readable, not start an empty file.
        QCOMPARE(next.ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(5));
    }

    void EachDamageKeepsItsOwnCopy() {
        QDir().mkpath(folder->filePath("user"));
        for (int i = 0; i < 7; ++i) {
            // The number after the broken byte makes each of the seven files different, so their
            // copies can be told apart.
            WriteFile(UserFile(), "[software]\ncorvel\\.x=1\n\xff" + QByteArray::number(i));
            CIniSettingsStore damaged(UserFile(), MachineFile());
            QCOMPARE(damaged.CheckHives().size(), std::size_t(1));
        }
        // The newest five are kept, each with its own damage.
        const QStringList copies = DamagedCopies(UserFile());
        QCOMPARE(copies.size(), 5);
        // Five different contents show that no copy was written over another. Of the damages 0 to
        // 6, 2 to 6 remain.
        QSet<QByteArray> contents;
        for (const QString& copy : copies) contents.insert(Contents(copy));
        QCOMPARE(contents.size(), 5);
        // The text is split before the 0 because a hexadecimal escape runs on over further digits:
        // "\xff0" would be one escape.
        QVERIFY(
            !contents.contains("[software]\ncorvel\\.x=1\n\xff"
                               "0"));
    }

    void InstallationDefaultsAreReadButNeverChanged() {
        QDir().mkpath(folder->filePath("machine"));
        const QByteArray installed =
            "[software]\ncorvel\\tesseltool\\.=\n"
            "corvel\\tesseltool\\.machinetype=dword:00000006\n"
            "corvel\\tesseltool\\.language=\xff\n";
        // The store was built in init(), before this file existed, so it has to look at the file
        // when asked and not only when constructed.
        WriteFile(MachineFile(), installed);
        CopyFirstStartSettings(*store);
        QCOMPARE(store->ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(6));
        const std::vector<tagSettingsDamage> told = store->CheckHives();
        QCOMPARE(told.size(), std::size_t(1));
        QVERIFY(told[0].installation);
        // No copy is made because the file itself is left as it is.
        QVERIFY(told[0].copy.isEmpty());
        QVERIFY(SettingsDamageMessage(told).contains("language"));
        // The file is still damaged here, so the store must remember what it has already told.
        QVERIFY(store->CheckHives().empty());
        QCOMPARE(Contents(MachineFile()), installed);
        // No copy and no other visible file may appear beside the installed one.
        QCOMPARE(QDir(folder->filePath("machine")).entryList(QDir::Files),
                 QStringList{"machine-settings.ini"});
    }

    void SavesOnAFullDiskLeaveTheFileAsItWas() {
        QVERIFY(store->CreateKey(kUser, kProductKey, nullptr));
        QVERIFY(store->WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
        const QByteArray before = Contents(UserFile());
        test::CFailingFileSystem full;
        full.failWriteAfter = 10;
        // Same files, but saving goes through a file system whose writes fail. A save that wrote
        // straight into the hive file would leave it cut short.
        CIniSettingsStore onFullDisk(UserFile(), MachineFile(), full);
        QVERIFY(!onFullDisk.WriteDword(kUser, kProductKey, kMachineTypeValue, 7));
        QVERIFY(!onFullDisk.CreateKey(kUser, kSettingsKey, nullptr));
        QCOMPARE(Contents(UserFile()), before);
        // Hidden files are listed too, so a half-written temporary file left behind would fail the
        // test.
        QCOMPARE(QDir(folder->filePath("user")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"user-settings.ini"});
    }

    void UnwritableHiveRefusesChanges() {
        // A hive whose folder cannot be made, as the machine-wide one is for a plain user.
        WriteFile(folder->filePath("blocker"), "");
        CIniSettingsStore blocked(UserFile(), folder->filePath("blocker/machine-settings.ini"));
        // Starts as true so that the check below shows the failing call setting it to false.
        bool created = true;
        QVERIFY(!blocked.CreateKey(kMachine, kProductKey, &created));
        QVERIFY(!created);
        QVERIFY(!blocked.WriteDword(kMachine, kProductKey, kMachineTypeValue, 5));
        QCOMPARE(blocked.ReadDword(kMachine, kProductKey, kMachineTypeValue), std::nullopt);
        CopyFirstStartSettings(blocked);
        // An unusable machine hive reads as empty, so the first start still succeeds with the
        // built-in 3 in the user hive.
        QCOMPARE(blocked.ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(3));
    }

    void FoldersFollowTheEnvironment() {
        // Environment variables belong to the whole process, so the old values are kept and put
        // back at the end for whatever runs later.
        const QByteArray userBefore = qgetenv("TESSEL_USER_SETTINGS_DIR");
        const QByteArray systemBefore = qgetenv("TESSEL_SYSTEM_SETTINGS_DIR");
        qputenv("TESSEL_USER_SETTINGS_DIR", folder->filePath("u").toLocal8Bit());
        qputenv("TESSEL_SYSTEM_SETTINGS_DIR", folder->filePath("s").toLocal8Bit());
        const auto opened = OpenSettingsStore();
        QCOMPARE(opened->HiveFile(kUser), folder->filePath("u/user-settings.ini"));
        QCOMPARE(opened->HiveFile(kMachine), folder->filePath("s/machine-settings.ini"));
        qunsetenv("TESSEL_USER_SETTINGS_DIR");
        // Without the variable the folder comes from the fallback, of which only the last part is
        // the same on every system.
        QVERIFY(UserSettingsFolder().endsWith("/Corvel"));
        qputenv("TESSEL_USER_SETTINGS_DIR", userBefore);
        qputenv("TESSEL_SYSTEM_SETTINGS_DIR", systemBefore);
    }
};

}  // namespace tessel

// Runs the slots under a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tessel::IniSettingsStoreTest)
#include "ini_settings_store_test.moc"

// The settings store on INI files beyond what every store does: the files QSettings wrote, values
// edited by hand, two writers at once, damaged files mended, a full disk and the folders.
#include "platform/ini_settings_store.h"

#include "document/settings.h"
#include "files/memory_file_system.h"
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

namespace {

// Files in memory that count the files written.
class CCountingFileSystem : public CMemoryFileSystem {
public:
    // Counts before delegating, so a call that fails inside the base class is counted too.
    std::unique_ptr<CFileStream> CreateBeside(const std::filesystem::path& target,
                                              std::filesystem::path* created) override {
        ++saves;
        return CMemoryFileSystem::CreateBeside(target, created);
    }
    // Public so that a test can set it back to 0 after its own preparing writes and count only
    // what follows.
    int saves = 0;
};

}  // namespace

// QTest runs init() before each test, so a test starts with an empty temporary folder and a store
// that has saved nothing. Tests that write a file by hand make its subfolder first; those that
// save through the store leave that to the store.
class IniSettingsStoreTest : public QObject {
    Q_OBJECT

    static constexpr auto kUser = SettingsHive::kCurrentUser;
    static constexpr auto kMachine = SettingsHive::kLocalMachine;

    // Declared before the store, so it is destroyed after it and the files outlive the store that
    // uses them.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<CIniSettingsStore> store;

    QString UserFile() const { return folder->filePath("user/user-settings.ini"); }
    QString MachineFile() const { return folder->filePath("machine/machine-settings.ini"); }

    // QVERIFY returns from this helper alone: a file that cannot be opened marks the test failed,
    // but the calling test still runs on.
    void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The user's file after machine model 5 was saved to it: the good file a full disk must
    // leave as it is; empty when it could not be saved.
    QByteArray StoreModelFive() {
        // The key has to come first, because a store refuses a value under a key that does not
        // exist.
        if (!store->CreateKey(kUser, kProductKey, nullptr) ||
            !store->WriteDword(kUser, kProductKey, kMachineTypeValue, 5))
            return {};
        return Contents(UserFile());
    }

private slots:
    // Test mode points the QStandardPaths locations for user data at separate test folders, so
    // nothing found through them is the real user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        // Replacing the object deletes the previous test's folder with everything in it.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        // Built after the folder, as both paths are taken from it.
        store = std::make_unique<CIniSettingsStore>(UserFile(), MachineFile());
    }

    // Files the store wrote before it read them itself were QSettings' INI files.
    void ReadsWhatQSettingsWrote() {
        // The text after the "sz:" tag gathers what an INI writer must escape or quote: backslash,
        // comma, semicolon, quotes, equals sign, tab, line break, a trailing space, and characters
        // of two and four bytes in UTF-8.
        const QString text =
            QString::fromUtf8("sz:C:\\a, b; \"q\" = \xc3\xa9 \xf0\x9f\xa7\xb5\t@\n end ");
        QDir().mkpath(folder->filePath("user"));
        {
            // The inner block matters: QSettings writes pending changes at the latest in its
            // destructor, so the file is complete before the store below opens it.
            QSettings old(UserFile(), QSettings::IniFormat);
            old.setValue("software/corvel/tesseltool/settings/.", QString());
            old.setValue("software/corvel/tesseltool/settings/.designfolder", text);
            old.setValue("software/corvel/tesseltool/settings/.unitmode", "dword:00000000");
            // QSettings percent-escapes the parentheses of this name in the file, so the store has
            // to undo that to find the value.
            old.setValue("software/corvel/tesseltool/settings/.designfolder(180x180)",
                         "sz:/srv/180");
        }
        CIniSettingsStore reading(UserFile(), MachineFile());
        QVERIFY(reading.CheckHives().empty());
        // mid(3) drops the three characters of "sz:", which mark the type and are not part of the
        // value.
        QCOMPARE(reading.ReadString(kUser, kSettingsKey, kDesignFolderValue),
                 text.mid(3).toStdString());
        QCOMPARE(reading.ReadString(kUser, kSettingsKey, kDesignFolder180Value),
                 std::string("/srv/180"));
        // 0 proves that the value was read, since ReadUnitMode answers 1 when it finds no usable
        // value.
        QCOMPARE(ReadUnitMode(reading), 0);
    }

    // A component beginning with a dot would read back as a value.
    void KeysBeginningWithADotAreRefused() {
        QVERIFY(!store->CreateKey(kUser, "software\\.hidden", nullptr));
        QVERIFY(store->CreateKey(kUser, kProductKey, nullptr));
        // The parent key exists by now, so the refusal can only come from the leading dot of the
        // last component.
        QVERIFY(!store->CreateKey(kUser, "software\\Corvel\\TesselTool\\.settings", nullptr));
    }

    // Each bad line costs only its own value: the well-formed one after them still reads, which
    // shows that the file as a whole was accepted.
    void ValuesEditedByHandWithoutATypeReadAsMissing() {
        // Untyped, malformed, a list, a serialised variant.
        QDir().mkpath(folder->filePath("user"));
        // The section name is the first part of the path: "[software]" with
        // "corvel\tesseltool\.ok" gives the value "ok" in software\corvel\tesseltool.
        WriteFile(UserFile(),
                  "[software]\n"
                  "corvel\\tesseltool\\.=\n"
                  "corvel\\tesseltool\\.machinetype=5\n"
                  "corvel\\tesseltool\\.language=dword:zz\n"
                  "corvel\\tesseltool\\.threadselection=dword:1, 2\n"
                  "corvel\\tesseltool\\.unitmode=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n"
                  "corvel\\tesseltool\\.ok=dword:0000000a\n");
        CIniSettingsStore edited(UserFile(), MachineFile());
        // The names are spelt in mixed case while the file has them in lower case, so the lookups
        // must ignore case; otherwise they would come back missing for the wrong reason.
        for (const char* name : {"MachineType", "Language", "ThreadSelection", "UnitMode"})
            QVERIFY2(!edited.ReadDword(kUser, kProductKey, name), name);
        // The digits after "dword:" are hexadecimal: 0000000a reads as 10.
        QCOMPARE(edited.ReadDword(kUser, kProductKey, "OK"), std::uint32_t(10));
    }

    // Reads of a file this store parsed before answer from what it parsed only while the file is
    // exactly as it was: a change by another store, or by hand to a text of the same length, is
    // read.
    void ReadsSeeEveryChangeMadeMeanwhile() {
        QVERIFY(store->CreateKey(kUser, kProductKey, nullptr));
        QVERIFY(store->WriteDword(kUser, kProductKey, kMachineTypeValue, 1));
        // This read gives the store a parsed state that the changes below make stale.
        QCOMPARE(store->ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(1));

        CIniSettingsStore other(UserFile(), MachineFile());
        // No CreateKey is needed here: the key is already in the file that both stores share.
        QVERIFY(other.WriteDword(kUser, kProductKey, kMachineTypeValue, 2));
        QCOMPARE(store->ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(2));

        QByteArray text = Contents(UserFile());
        const qsizetype at = text.indexOf("dword:00000002");
        QVERIFY(at >= 0);
        // "dword:" and eight digits are 14 characters, replaced by 14 others, so the file keeps
        // its length and a comparison of sizes alone would miss the change.
        text.replace(at, 14, "dword:00000007");
        WriteFile(UserFile(), text);
        QCOMPARE(store->ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(7));
        // Asked again with the file untouched, the store may answer from its new parse and must
        // still give 7, not an earlier value.
        QCOMPARE(store->ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(7));
    }

    // A save replaces the whole hive file, so a writer that worked from an old reading would drop
    // the other's values. Both processes write different names under one key, and all 120 must be
    // there at the end.
    void TwoProcessesWritingAtOnceLoseNothing() {
        QVERIFY(store->CreateKey(kUser, kProductKey, nullptr));
        constexpr int kEach = 60;
        QProcess first;
        QProcess second;
        // The writer takes its arguments in this order: hive file, key, prefix, count. It does not
        // create the key, which is why the test makes it first.
        const QStringList common = {
            UserFile(), QString::fromLatin1(kProductKey.data(), qsizetype(kProductKey.size()))};
        first.start(TESSEL_SETTINGS_WRITER, common + QStringList{"a", QString::number(kEach)});
        // Both are started before either is waited for, so that their writes can overlap.
        second.start(TESSEL_SETTINGS_WRITER, common + QStringList{"b", QString::number(kEach)});
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(second.waitForFinished(60000));
        // The writer ends with 1 when a write was refused and with 2 when the number of arguments
        // is wrong.
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        CIniSettingsStore after(UserFile(), MachineFile());
        for (int i = 0; i < kEach; ++i) {
            for (const char* prefix : {"a", "b"}) {
                const std::string name = prefix + std::to_string(i);
                // The names run from a0 to a59 and from b0 to b59, each holding its own number:
                // b17 must read 17.
                QCOMPARE(after.ReadDword(kUser, kProductKey, name), std::uint32_t(i));
            }
        }
    }

    // A file that cannot be opened gives the same empty result as an empty file, so an expected
    // text must not be empty if the comparison is to prove anything. QTest does not run this as a
    // test, because it takes an argument.
    QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Gives full paths, sorted by name, so that they can be compared directly with the path the
    // store reports for its copy.
    QStringList DamagedCopies(const QString& hiveFile) {
        const QFileInfo hive(hiveFile);
        QStringList copies;
        for (const QString& name :
             QDir(hive.absolutePath()).entryList({hive.fileName() + ".damaged-*"}, QDir::Files))
            copies << QDir(hive.absolutePath()).filePath(name);
        return copies;
    }

    // QTest calls this for the rows of the test with the same name without "_data". A row holds
    // the bytes put into the file, the value the message must name (empty when none can be named),
    // the count of lines that could not be read, and whether the file is too large.
    void DamagedFileKeepsWhatStillReads_data() {
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<QString>("lost");
        QTest::addColumn<int>("unreadable");
        QTest::addColumn<bool>("oversized");
        // The length is given because the bytes begin with NUL, where a plain C string would end.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02", 3) << QString() << 1 << false;
        // 36 counts the 34 characters up to and including "dword:", the NUL and the line break.
        QTest::newRow("NUL inside a value")
            << QByteArray("corvel\\tesseltool\\.language=dword:\x00\n", 36)
            << "language (in software\\corvel\\tesseltool)" << 0 << false;
        QTest::newRow("broken utf-8") << QByteArray("corvel\\tesseltool\\.x=sz:\xff\xfe\n")
                                      << "x (in software\\corvel\\tesseltool)" << 0 << false;
        // The header line is the one unreadable line. The line below it is well formed but has
        // lost its section, so it is told of as lost under "corvel" and not under
        // "software\corvel".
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
        // The damage stands between two good parts. The line break after it ends a damaged last
        // line, and the second "[software]" opens the section again, so a broken header in the
        // damage cannot take the later values with it.
        const QByteArray file =
            "[software]\ncorvel\\tesseltool\\.=\n"
            "corvel\\tesseltool\\.machinetype=dword:00000005\n" +
            damage +
            "\n[software]\ncorvel\\tesseltool\\settings\\.=\n"
            "corvel\\tesseltool\\settings\\.unitmode=dword:00000000\n";
        WriteFile(UserFile(), file);
        CIniSettingsStore damaged(UserFile(), MachineFile());
        // Reading comes before CheckHives on purpose: values must be available from a damaged file
        // that has not been mended yet.
        QCOMPARE(damaged.ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(5));
        // In the oversized row this value lies behind 50 MB of filler, and nothing is expected of
        // it; the machine type ahead of the filler must still read.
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
        // The copy holds the file byte for byte as it was before mending, good lines included.
        QCOMPARE(Contents(told[0].copy), file);

        // Told once: the mended file is sound, for this store and the next start.
        QVERIFY(damaged.CheckHives().empty());
        CIniSettingsStore next(UserFile(), MachineFile());
        QVERIFY(next.CheckHives().empty());
        QCOMPARE(next.ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(5));
    }

    void EachDamageKeepsItsOwnCopy() {
        QDir().mkpath(folder->filePath("user"));
        for (int i = 0; i < 7; ++i) {
            // The appended digit makes each round's damage different, so the copies can be told
            // apart by their contents.
            WriteFile(UserFile(), "[software]\ncorvel\\.x=1\n\xff" + QByteArray::number(i));
            CIniSettingsStore damaged(UserFile(), MachineFile());
            QCOMPARE(damaged.CheckHives().size(), std::size_t(1));
        }
        // The newest five are kept, each with its own damage.
        const QStringList copies = DamagedCopies(UserFile());
        QCOMPARE(copies.size(), 5);
        QSet<QByteArray> contents;
        for (const QString& copy : copies) contents.insert(Contents(copy));
        // Five different contents show that no copy overwrote another or was made twice from the
        // same damage.
        QCOMPARE(contents.size(), 5);
        // The literal is split because "\xff0" would be taken as one longer hexadecimal escape
        // instead of a byte and the digit 0.
        QVERIFY(
            !contents.contains("[software]\ncorvel\\.x=1\n\xff"
                               "0"));
    }

    // The machine-wide file gets other treatment than the user's: its damage is reported once, but
    // it is neither mended nor copied, and its good values still serve the first start.
    void InstallationDefaultsAreReadButNeverChanged() {
        QDir().mkpath(folder->filePath("machine"));
        const QByteArray installed =
            "[software]\ncorvel\\tesseltool\\.=\n"
            "corvel\\tesseltool\\.machinetype=dword:00000006\n"
            "corvel\\tesseltool\\.language=\xff\n";
        WriteFile(MachineFile(), installed);
        CopyFirstStartSettings(*store);
        // 6 came over from the machine-wide file although another line of that file is damaged.
        QCOMPARE(store->ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(6));
        const std::vector<tagSettingsDamage> told = store->CheckHives();
        QCOMPARE(told.size(), std::size_t(1));
        QVERIFY(told[0].installation);
        QVERIFY(told[0].copy.isEmpty());
        QVERIFY(SettingsDamageMessage(told).contains("language"));
        QVERIFY(store->CheckHives().empty());
        QCOMPARE(Contents(MachineFile()), installed);
        // The whole folder is listed, so a copy or a temporary file left beside the hive would
        // show.
        QCOMPARE(QDir(folder->filePath("machine")).entryList(QDir::Files),
                 QStringList{"machine-settings.ini"});
    }

    void SavesOnAFullDiskLeaveTheFileAsItWas() {
        const QByteArray before = StoreModelFive();
        QVERIFY(!before.isEmpty());
        test::CFailingFileSystem full;
        // With this limit the saves below fail; setting it to -1, as a later test does, lets them
        // succeed.
        full.failWriteAfter = 10;
        CIniSettingsStore onFullDisk(UserFile(), MachineFile(), full);
        QVERIFY(!onFullDisk.WriteDword(kUser, kProductKey, kMachineTypeValue, 7));
        QVERIFY(!onFullDisk.CreateKey(kUser, kSettingsKey, nullptr));
        QCOMPARE(Contents(UserFile()), before);
        // Hidden files are listed too, so an unfinished file left behind by a failed save would be
        // found.
        QCOMPARE(QDir(folder->filePath("user")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"user-settings.ini"});
    }

    // The first start writes the user's file once, and writes the same bytes as its copy did
    // when each value was saved on its own.
    void FirstStartSavesOnceTheBytesOfOneSaveAValue() {
        CCountingFileSystem files;
        CIniSettingsStore batched("user.ini", "machine.ini", files);
        // Creating the deeper key also makes the product key above it, which the next write needs.
        QVERIFY(batched.CreateKey(kMachine, kSettingsKey, nullptr));
        QVERIFY(batched.WriteDword(kMachine, kProductKey, kLanguageValue, 0x407));
        QVERIFY(batched.WriteString(kMachine, kSettingsKey, kDesignFolderValue, "/srv/D, old"));
        // The machine-wide writes above were counted as well; from here on only the first start
        // counts.
        files.saves = 0;
        CopyFirstStartSettings(batched);
        QCOMPARE(files.saves, 1);

        // Spells out what the first start should write: language and design folder from the
        // machine-wide hive, defaults for the rest. A value added to the first start has to be
        // added here too, or the bytes differ.
        CIniSettingsStore oneByOne("old.ini", "machine.ini", files);
        QVERIFY(oneByOne.CreateKey(kUser, kSettingsKey, nullptr));
        QVERIFY(oneByOne.WriteDword(kUser, kProductKey, kLanguageValue, 0x407));
        QVERIFY(oneByOne.WriteDword(kUser, kProductKey, kMachineTypeValue, kDefaultMachineType));
        QVERIFY(oneByOne.WriteString(kUser, kSettingsKey, kDesignFolderValue, "/srv/D, old"));
        QVERIFY(oneByOne.WriteString(kUser, kSettingsKey, kDesignFolder180Value, ""));
        QVERIFY(oneByOne.WriteDword(kUser, kSettingsKey, kThreadSelectionValue, 0));
        QVERIFY(oneByOne.WriteDword(kUser, kSettingsKey, kUnitModeValue, 1));
        QCOMPARE(files.files["user.ini"], files.files["old.ini"]);
        // Looking up a missing name in a map gives an empty entry, so two files that were never
        // written would have compared equal above.
        QVERIFY(!files.files["user.ini"].empty());
    }

    // A batch whose one save fails leaves the file as it was, and the store reads it so.
    void ChangesTogetherOnAFullDiskLeaveTheFileAsItWas() {
        const QByteArray before = StoreModelFive();
        QVERIFY(!before.isEmpty());
        test::CFailingFileSystem full;
        full.failWriteAfter = 10;
        CIniSettingsStore onFullDisk(UserFile(), MachineFile(), full);
        QVERIFY(!onFullDisk.ChangeTogether(kUser, [&] {
            return onFullDisk.CreateKey(kUser, kSettingsKey, nullptr) &&
                   onFullDisk.WriteDword(kUser, kProductKey, kMachineTypeValue, 7);
        }));
        QCOMPARE(Contents(UserFile()), before);
        // 5 and not 7: the store must not go on answering from changes that never reached the
        // file.
        QCOMPARE(onFullDisk.ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(5));
        bool created = false;
        full.failWriteAfter = -1;
        // Were the key from the failed batch still held in memory, it would count as existing and
        // "created" would come back false.
        QVERIFY(onFullDisk.CreateKey(kUser, kSettingsKey, &created));
        QVERIFY(created);
    }

    // The two variables choose only the folders; the file names in them stay fixed. Without its
    // variable, the user's folder falls back to one ending in "/Corvel".
    void FoldersFollowTheEnvironment() {
        const QByteArray userBefore = qgetenv("TESSEL_USER_SETTINGS_DIR");
        const QByteArray systemBefore = qgetenv("TESSEL_SYSTEM_SETTINGS_DIR");
        qputenv("TESSEL_USER_SETTINGS_DIR", folder->filePath("u").toLocal8Bit());
        qputenv("TESSEL_SYSTEM_SETTINGS_DIR", folder->filePath("s").toLocal8Bit());
        const auto opened = OpenSettingsStore();
        QCOMPARE(opened->HiveFile(kUser), folder->filePath("u/user-settings.ini"));
        QCOMPARE(opened->HiveFile(kMachine), folder->filePath("s/machine-settings.ini"));
        qunsetenv("TESSEL_USER_SETTINGS_DIR");
        QVERIFY(UserSettingsFolder().endsWith("/Corvel"));
        qputenv("TESSEL_USER_SETTINGS_DIR", userBefore);
        qputenv("TESSEL_SYSTEM_SETTINGS_DIR", systemBefore);
    }
};

}  // namespace tessel

// Runs without a GUI, so no display is needed. The .moc file is included below because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tessel::IniSettingsStoreTest)
#include "ini_settings_store_test.moc"

// The settings store on INI files: case, types, first and second start, deleting, two writers
// at once, and damaged files.
#include "platform/ini_settings_store.h"

#include "document/settings.h"
#include "platform/settings_folders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tessel {

class IniSettingsStoreTest : public QObject {
    Q_OBJECT

    static constexpr auto kUser = SettingsHive::kCurrentUser;
    static constexpr auto kMachine = SettingsHive::kLocalMachine;

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<CIniSettingsStore> store;

    QString UserFile() const { return folder->filePath("user/user-settings.ini"); }
    QString MachineFile() const { return folder->filePath("machine/machine-settings.ini"); }

    void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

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
        QCOMPARE(reopened.ReadString(kUser, "Software/Corvel/TesselTool/Settings", "designfolder"),
                 std::string("/home/q/Designs, old"));
        QVERIFY(reopened.CreateKey(kUser, "software\\Corvel\\TesselTool", &created));
        QVERIFY(!created);
        QCOMPARE(reopened.ReadDword(kMachine, kSettingsKey, kUnitModeValue), std::nullopt);
    }

    void StringsKeepEveryCharacter_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("separators") << QString("C:\\Designs\\a, b; c = d # e");
        QTest::newRow("quotes and lines") << QString("\"one\"\ntwo\r\tthree");
        QTest::newRow("at sign first") << QString("@Variant(x)");
        QTest::newRow("non-ASCII") << QString::fromUtf8("Stoff \xc3\xa9t\xc3\xa9 \xf0\x9f\xa7\xb5");
    }

    void StringsKeepEveryCharacter() {
        QFETCH(QString, text);
        QVERIFY(store->CreateKey(kUser, kSettingsKey, nullptr));
        QVERIFY(store->WriteString(kUser, kSettingsKey, kDesignFolderValue, text.toStdString()));
        CIniSettingsStore reopened(UserFile(), MachineFile());
        QCOMPARE(reopened.ReadString(kUser, kSettingsKey, kDesignFolderValue), text.toStdString());
    }

    void WritesNeedAnExistingKey() {
        QVERIFY(!store->WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
        QVERIFY(store->CreateKey(kUser, kProductKey, nullptr));
        QVERIFY(store->WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
        QVERIFY(!store->WriteDword(kUser, kProductKey, "", 5));
        QVERIFY(!store->CreateKey(kUser, "software\\.hidden", nullptr));
        QVERIFY(!store->CreateKey(kUser, "\\\\", nullptr));
        // A value and a subkey of the same name are two things.
        QVERIFY(store->WriteDword(kUser, kProductKey, "settings", 9));
        QVERIFY(store->CreateKey(kUser, kSettingsKey, nullptr));
        QVERIFY(store->DeleteTree(kUser, kSettingsKey));
        QCOMPARE(store->ReadDword(kUser, kProductKey, "settings"), std::uint32_t(9));
    }

    void WrongTypedValuesReadAsMissing() {
        QVERIFY(store->CreateKey(kUser, kSettingsKey, nullptr));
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
        CIniSettingsStore edited(UserFile(), MachineFile());
        for (const char* name : {"MachineType", "Language", "ThreadSelection", "UnitMode"})
            QVERIFY2(!edited.ReadDword(kUser, kProductKey, name), name);
        QCOMPARE(edited.ReadDword(kUser, kProductKey, "OK"), std::uint32_t(10));
    }

    void FirstStartCopiesOnceOnly() {
        QVERIFY(store->CreateKey(kMachine, kSettingsKey, nullptr));
        QVERIFY(store->WriteDword(kMachine, kProductKey, kMachineTypeValue, 5));
        QVERIFY(store->WriteString(kMachine, kSettingsKey, kDesignFolder180Value, "/srv/180"));
        CopyFirstStartSettings(*store);
        CIniSettingsStore second(UserFile(), MachineFile());
        QCOMPARE(second.ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(5));
        QCOMPARE(second.ReadDword(kUser, kProductKey, kLanguageValue), std::uint32_t(1033));
        QCOMPARE(second.ReadString(kUser, kSettingsKey, kDesignFolder180Value),
                 std::string("/srv/180"));
        QCOMPARE(second.ReadString(kUser, kSettingsKey, kDesignFolderValue), std::string());
        QCOMPARE(second.ReadDword(kUser, kSettingsKey, kUnitModeValue), std::uint32_t(1));

        QVERIFY(second.WriteDword(kMachine, kProductKey, kMachineTypeValue, 10));
        CopyFirstStartSettings(second);
        QCOMPARE(second.ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(5));
    }

    void DeleteTreeTakesEverythingBelowAndNothingBeside() {
        QVERIFY(store->CreateKey(kUser, kSettingsKey, nullptr));
        QVERIFY(store->CreateKey(kUser, "software\\Corvel\\TesselToolBeside", nullptr));
        QVERIFY(store->WriteDword(kUser, kProductKey, kMachineTypeValue, 5));
        QVERIFY(store->WriteDword(kUser, kSettingsKey, kUnitModeValue, 0));
        QVERIFY(store->DeleteTree(kUser, "Software\\Corvel\\TesselTool"));
        QCOMPARE(store->ReadDword(kUser, kProductKey, kMachineTypeValue), std::nullopt);
        QCOMPARE(store->ReadDword(kUser, kSettingsKey, kUnitModeValue), std::nullopt);
        bool created = false;
        QVERIFY(store->CreateKey(kUser, "software\\corvel\\tesseltoolbeside", &created));
        QVERIFY(!created);
        QVERIFY(!store->DeleteTree(kUser, kProductKey));
        // The next start is a first start again.
        CopyFirstStartSettings(*store);
        QCOMPARE(store->ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(3));
    }

    void TwoProcessesWritingAtOnceLoseNothing() {
        QVERIFY(store->CreateKey(kUser, kProductKey, nullptr));
        constexpr int kEach = 60;
        QProcess first;
        QProcess second;
        const QStringList common = {
            UserFile(), QString::fromLatin1(kProductKey.data(), qsizetype(kProductKey.size()))};
        first.start(TESSEL_SETTINGS_WRITER, common + QStringList{"a", QString::number(kEach)});
        second.start(TESSEL_SETTINGS_WRITER, common + QStringList{"b", QString::number(kEach)});
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        CIniSettingsStore after(UserFile(), MachineFile());
        for (int i = 0; i < kEach; ++i) {
            for (const char* prefix : {"a", "b"}) {
                const std::string name = prefix + std::to_string(i);
                QCOMPARE(after.ReadDword(kUser, kProductKey, name), std::uint32_t(i));
            }
        }
    }

    void CorruptFileReadsAsMissingAndIsSetAside_data() {
        QTest::addColumn<QByteArray>("damage");
        const QByteArray valid =
            "[software]\ncorvel\\tesseltool\\.=\n"
            "corvel\\tesseltool\\.machinetype=dword:00000005\n";
        QTest::newRow("binary") << valid + QByteArray("\x00\x01\x02", 3);
        QTest::newRow("broken utf-8") << valid + "corvel\\tesseltool\\.x=sz:\xff\xfe\n";
        QTest::newRow("unterminated section") << "[software\n" + valid;
    }

    void CorruptFileReadsAsMissingAndIsSetAside() {
        QFETCH(QByteArray, damage);
        QDir().mkpath(folder->filePath("user"));
        WriteFile(UserFile(), damage);
        CIniSettingsStore damaged(UserFile(), MachineFile());
        QCOMPARE(damaged.ReadDword(kUser, kProductKey, kMachineTypeValue), std::nullopt);
        QFile setAside(UserFile() + ".corrupt");
        QVERIFY(setAside.open(QIODevice::ReadOnly));
        QCOMPARE(setAside.readAll(), damage);
        // The hive works again from empty; the first start copies the defaults.
        CopyFirstStartSettings(damaged);
        QCOMPARE(damaged.ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(3));
    }

    void UnwritableHiveRefusesChanges() {
        // A hive whose folder cannot be made, as the machine-wide one is for a plain user.
        WriteFile(folder->filePath("blocker"), "");
        CIniSettingsStore blocked(UserFile(), folder->filePath("blocker/machine-settings.ini"));
        bool created = true;
        QVERIFY(!blocked.CreateKey(kMachine, kProductKey, &created));
        QVERIFY(!created);
        QVERIFY(!blocked.WriteDword(kMachine, kProductKey, kMachineTypeValue, 5));
        QCOMPARE(blocked.ReadDword(kMachine, kProductKey, kMachineTypeValue), std::nullopt);
        CopyFirstStartSettings(blocked);
        QCOMPARE(blocked.ReadDword(kUser, kProductKey, kMachineTypeValue), std::uint32_t(3));
    }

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

QTEST_GUILESS_MAIN(tessel::IniSettingsStoreTest)
#include "ini_settings_store_test.moc"

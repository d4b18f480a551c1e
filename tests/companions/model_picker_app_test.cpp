// The model the picker starts with: the key made on a first run, and stored values that are no
// model replaced by the default.
#include "companions/model_picker/model_picker_app.h"

#include "document/settings.h"
#include "platform/ini_settings_store.h"
#include "tests/companions/qtest_cases.h"
#include "tests/companions/test_folders.h"

#include <QTest>

#include <optional>

namespace tessel {

// Each data row prepares the settings in one store, lets the picker load them through a second and
// reads the outcome through a third. What is compared has therefore been stored, not just held in
// memory.
class ModelPickerAppTest : public QObject {
    Q_OBJECT

private slots:
    // The folders are made anew for each row, so no stored model carries over to the next.
    void init() { folders.emplace(); }
    void cleanup() { folders.reset(); }

    void StartMakesTheStoredModelValid_data() {
        QTest::addColumn<QString>("stored");  // "none", "key only", "dword" or "string"
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("first run creates the key") << "none" << 0u << 5;
        QTest::newRow("key without the value") << "key only" << 0u << 5;
        QTest::newRow("QX60 kept") << "dword" << 1u << 1;
        QTest::newRow("hidden QX40 kept") << "dword" << 7u << 7;
        QTest::newRow("QX52 kept") << "dword" << 10u << 10;
        QTest::newRow("2 is no model") << "dword" << 2u << 5;
        QTest::newRow("0 is no model") << "dword" << 0u << 5;
        // Unsigned in the column as in the store. Taken as an int it would be -1.
        QTest::newRow("largest DWORD is no model") << "dword" << 0xFFFFFFFFu << 5;
        // 3 would be a valid model as a DWORD, so only the kind of the value leads to the default
        // here.
        QTest::newRow("a string is no DWORD") << "string" << 3u << 5;
    }
    void StartMakesTheStoredModelValid() {
        QFETCH(QString, stored);
        QFETCH(uint, value);
        QFETCH(int, expected);
        {
            // The block closes this store before the picker gets its own.
            const auto store = OpenSettingsStore();
            // The key is needed for each case but the first run, where the picker has to create
            // it.
            if (stored != QLatin1String("none"))
                QVERIFY(store->CreateKey(SettingsHive::kCurrentUser, kProductKey, nullptr));
            if (stored == QLatin1String("dword"))
                store->WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue,
                                  value);
            if (stored == QLatin1String("string"))
                store->WriteString(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue,
                                   std::to_string(value));
        }
        const auto store = OpenSettingsStore();
        CModelPickerApp picker(*store, folders->Runtime());
        picker.LoadMachineType();

        QCOMPARE(picker.MachineType(), expected);
        const auto reread = OpenSettingsStore();
        // The default must also have been written back, not only used for this run.
        QCOMPARE(reread->ReadDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue),
                 std::optional<std::uint32_t>(expected));
    }

private:
    std::optional<test::CTestFolders> folders;
};

TESSEL_QTEST_CASE(ModelPickerAppTest);

}  // namespace tessel

#include "model_picker_app_test.moc"

// The model the picker starts with: the key made on a first run, and stored values that are no
// model replaced by the default.
#include "companions/model_picker/model_picker_app.h"
#include "companions/model_picker/model_picker_dlg.h"

#include "document/settings.h"
#include "platform/ini_settings_store.h"
#include "tests/companions/qtest_cases.h"
#include "tests/companions/test_folders.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <optional>

namespace tessel {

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

    // A damaged settings file is mended as the picker starts, and the picker says once, over its
    // dialog, what that cost.
    void StartOnDamagedSettingsSaysWhatWasLost() {
        {
            const auto store = OpenSettingsStore();
            QVERIFY(store->CreateKey(SettingsHive::kCurrentUser, kSettingsKey, nullptr));
            QVERIFY(
                store->WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue, 1));
        }
        {
            QFile hive(folders->UserSettings() + QStringLiteral("/user-settings.ini"));
            QVERIFY(hive.open(QIODevice::Append));
            hive.write("UnitMode\x01=garbled\n");
        }
        const auto store = OpenSettingsStore();
        CModelPickerApp picker(*store, folders->Runtime());
        QStringList told;
        int asked = 0;
        // The user reads the message, closes it, then closes the picker. The message runs its
        // own event loop, so the user is a timer that looks at what is on the screen.
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&told] {
            if (auto* box = FindVisible<QMessageBox>()) {
                told << box->text();
                box->accept();
            } else if (auto* dialog = FindVisible<CModelPickerDlg>()) {
                dialog->reject();
            }
        });
        user.start(50);
        QCOMPARE(picker.Run([&] {
            ++asked;
            return SettingsDamageMessage(store->CheckHives());
        }),
                 0);
        QCOMPARE(asked, 1);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QStringLiteral("user-settings.ini")) &&
                     told[0].contains(QStringLiteral("was damaged")),
                 qPrintable(told[0]));
        // What could be read was kept.
        QCOMPARE(picker.MachineType(), 1);
    }

private:
    template <typename Widget>
    static Widget* FindVisible() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<Widget*>(widget); found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    std::optional<test::CTestFolders> folders;
};

TESSEL_QTEST_CASE(ModelPickerAppTest);

}  // namespace tessel

#include "model_picker_app_test.moc"

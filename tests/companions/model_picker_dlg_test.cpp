// The "Select Your Model" dialog: what it shows for a stored model, what a click stores, the
// installer it starts, and its coming forward for a second start.
#include "companions/model_picker/model_picker_dlg.h"

#include "companions/model_picker/hoop_picture.h"
#include "companions/model_picker/machine_type_setting.h"
#include "companions/model_picker/model_table.h"
#include "platform/ini_settings_store.h"
#include "tests/companions/marking_installer.h"
#include "tests/companions/qtest_cases.h"
#include "tests/companions/test_folders.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace tessel {

namespace {

// An installed layout of its own: a program folder "bin" and the driver folders beside it.
class CInstalledLayout {
public:
    // Only a path: the folder itself is not created, as the dialog needs it just to find the
    // driver folders beside it.
    QString ProgramFolder() const { return root.filePath(QStringLiteral("bin")); }
    // Creates the driver folder along with the script. A failure here ends only this helper, but
    // still marks the running test as failed.
    void AddInstaller(const QString& driverFolder) {
        QVERIFY(
            test::WriteMarkingInstaller(root.filePath(driverFolder + QStringLiteral("/DrvSetup"))));
    }
    bool Started(const QString& driverFolder) const {
        return test::InstallerStarted(root.filePath(driverFolder));
    }

private:
    QTemporaryDir root;
};

// Answers the next message box after noting its caption, text and icon.
struct MessageSeen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
};
// Must be called before the action that opens the box, since that action returns only once the box
// is closed. The timer fires in the box's event loop. The caller's variable is held by reference
// and has to live until then.
void AnswerNextMessage(std::optional<MessageSeen>& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no box open the variable stays empty, which is how a test can tell that no message
        // came.
        if (box == nullptr) return;
        seen = MessageSeen{box->windowTitle(), box->text(), box->icon()};
        box->accept();
    });
}

}  // namespace

// Each test builds the dialog on a setting of its own and an installed layout without any
// installer, then works it with simulated clicks and keys. What a click stored is read through a
// newly opened store, and a started installer is known by the mark its script leaves.
class ModelPickerDlgTest : public QObject {
    Q_OBJECT

private slots:
    // The order matters: the folders come before the store that is opened, and the setting is
    // built on that store. cleanup() takes them down the other way round.
    void init() {
        folders.emplace();
        layout.emplace();
        store = OpenSettingsStore();
        setting.emplace(*store);
        setting->EnsureSettingsKey();
    }
    void cleanup() {
        setting.reset();
        store.reset();
        layout.reset();
        folders.reset();
    }

    // The radio ids do not follow the machine types: type 1 belongs to 201 and type 3 to 200.
    void OpeningShowsTheStoredModel_data() {
        QTest::addColumn<int>("machineType");
        QTest::addColumn<int>("checkedRadio");
        QTest::addColumn<int>("pictureId");
        QTest::addColumn<bool>("installerEnabled");
        QTest::newRow("1 QX60") << 1 << 201 << kHoopT5Picture << true;
        QTest::newRow("3 QX70") << 3 << 200 << kHoopT5Picture << true;
        QTest::newRow("5 QX50") << 5 << 202 << kHoopT13Picture << true;
        QTest::newRow("6 QX45") << 6 << 203 << kHoopT13Picture << false;
        QTest::newRow("7 hidden QX40") << 7 << 204 << kHoopT13Picture << false;
        QTest::newRow("10 QX52") << 10 << 205 << kHoopT13Picture << true;
    }
    void OpeningShowsTheStoredModel() {
        QFETCH(int, machineType);
        QFETCH(int, checkedRadio);
        QFETCH(int, pictureId);
        QFETCH(bool, installerEnabled);
        CModelPickerDlg dialog(*setting, machineType, layout->ProgramFolder());
        dialog.show();

        // Goes through the whole table, so a second checked button would be noticed too. For type
        // 7 the checked button is the hidden one, and none of the visible ones is checked.
        for (const ModelRow& row : ModelTable()) {
            QAbstractButton* button = dialog.ModelButton(row.radioId);
            QCOMPARE(button->isChecked(), row.radioId == checkedRadio);
            QCOMPARE(button->isVisible(), row.radioId != kHiddenModelRadio);
        }
        QCOMPARE(dialog.InstallerButton()->isEnabled(), installerEnabled);
        QCOMPARE(dialog.PictureId(), pictureId);
        QCOMPARE(dialog.Picture()->pixmap().toImage(), HoopPicture(pictureId).toImage());
    }

    void EveryClickIsStoredAtOnce() {
        CModelPickerDlg dialog(*setting, 5, layout->ProgramFolder());
        dialog.show();
        // The dialog opens with type 5, whose button is 202. That one is clicked last, so each
        // click changes the model.
        const std::vector<int> clicks{201, 203, 200, 205, 202};
        for (const int radioId : clicks) {
            const ModelRow& row = ModelForRadio(radioId);
            QTest::mouseClick(dialog.ModelButton(radioId), Qt::LeftButton);
            // Read through a new store, so the value has to be stored by the time the click
            // returns.
            QCOMPARE(CMachineTypeSetting(*OpenSettingsStore()).ReadMachineType(), row.machineType);
            QCOMPARE(dialog.MachineType(), row.machineType);
            QCOMPARE(dialog.PictureId(), row.pictureId);
            // A model without a driver folder in the table has no installer to start.
            QCOMPARE(dialog.InstallerButton()->isEnabled(), row.driverFolder != nullptr);
        }
        QVERIFY(dialog.isVisible());
    }

    void TabOrderFollowsTheModelColumn() {
        CModelPickerDlg dialog(*setting, 5, layout->ProgramFolder());
        dialog.show();
        QStringList order;
        // The focus chain is a ring, so the walk ends when it comes back to its first button.
        // Hidden widgets and those the Tab key skips are passed over, which leaves out the button
        // of the hidden model.
        QWidget* widget = dialog.ModelButton(200);
        do {
            if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus))
                order << qobject_cast<QAbstractButton*>(widget)->text();
            widget = widget->nextInFocusChain();
        } while (widget != dialog.ModelButton(200));
        QCOMPARE(order,
                 QStringList({"QX70 / Lumina 70", "QX60 / Lumina 60", "QX52 / Lumina 52L",
                              "QX50 / Lumina 50", "QX45 / QX40", "Driver Installer", "Exit"}));
    }

    // Both installers are present, so starting the one for the model shown at opening would be
    // noticed. The click moves from type 5 with K4 to type 1 with K1, and Enter has to follow the
    // click.
    void EnterStartsTheInstallerOfTheChosenFamily() {
        layout->AddInstaller(QStringLiteral("Driver(K1)"));
        layout->AddInstaller(QStringLiteral("Driver(K4)"));
        CModelPickerDlg dialog(*setting, 5, layout->ProgramFolder());
        dialog.show();
        QTest::mouseClick(dialog.ModelButton(201), Qt::LeftButton);  // QX60 / Lumina 60

        QTest::keyClick(dialog.ModelButton(201), Qt::Key_Return);
        QTRY_VERIFY(layout->Started(QStringLiteral("Driver(K1)")));
        QVERIFY(!layout->Started(QStringLiteral("Driver(K4)")));
        QVERIFY(dialog.isVisible());
    }

    void EnterDoesNothingForAModelWithoutInstaller() {
        CModelPickerDlg dialog(*setting, 6, layout->ProgramFolder());
        dialog.show();
        std::optional<MessageSeen> seen;
        // Set up in case a message does come: it would be noted and closed instead of blocking the
        // test.
        AnswerNextMessage(seen);
        QTest::keyClick(dialog.ModelButton(203), Qt::Key_Return);
        // Gives the timer time to fire, without which the variable would be empty in any case.
        QTest::qWait(50);
        QVERIFY(!seen.has_value());
        QVERIFY(dialog.isVisible());
    }

    // No installer was added to the layout, so the path worked out for type 3 leads to no file.
    void MissingInstallerIsReportedAndTheDialogStays() {
        CModelPickerDlg dialog(*setting, 3, layout->ProgramFolder());
        dialog.show();
        std::optional<MessageSeen> seen;
        AnswerNextMessage(seen);
        QTest::mouseClick(dialog.InstallerButton(), Qt::LeftButton);

        // Needs no waiting: the click returns only after the box was answered, and by then its
        // contents are noted.
        QVERIFY(seen.has_value());
        QCOMPARE(seen->caption, QStringLiteral("ModelPicker"));
        QCOMPARE(seen->text, QStringLiteral("Could not find driver installer.\n"
                                            "Reinstall application to solve problem."));
        QCOMPARE(seen->icon, QMessageBox::NoIcon);
        QVERIFY(dialog.isVisible());
    }

    void SecondStartRestoresAMinimisedDialog() {
        CModelPickerDlg dialog(*setting, 5, layout->ProgramFolder());
        dialog.showMinimized();
        QVERIFY(dialog.isMinimized());
        dialog.RestoreAndRaise();
        QVERIFY(!dialog.isMinimized());
        QVERIFY(dialog.isVisible());
    }

private:
    // Declared first and so destroyed last, after the store and the setting that are opened while
    // it exists.
    std::optional<test::CTestFolders> folders;
    std::unique_ptr<CSettingsStore> store;
    std::optional<CMachineTypeSetting> setting;
    std::optional<CInstalledLayout> layout;
};

TESSEL_QTEST_CASE(ModelPickerDlgTest);

}  // namespace tessel

#include "model_picker_dlg_test.moc"

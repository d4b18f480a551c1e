// The "Select Your Model" dialog: the model chosen is stored at once, and the driver installer of
// its family can be started.
#include "companions/model_picker/model_picker_dlg.h"

#include "companions/model_picker/driver_installer.h"
#include "companions/model_picker/hoop_picture.h"
#include "companions/model_picker/machine_type_setting.h"
#include "companions/model_picker/model_picker_title.h"
#include "companions/model_picker/model_table.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessel {

namespace {

constexpr int kDialogFontPoints = 9;

}  // namespace

// Shows the given model without storing it. The button ids are the table's radio ids, which is how
// a click finds its row again.
CModelPickerDlg::CModelPickerDlg(CMachineTypeSetting& setting, int machineType,
                                 QString programFolder, QWidget* parent)
    : QDialog(parent),
      setting(setting),
      machineType(machineType),
      programFolder(std::move(programFolder)) {
    setWindowTitle(QStringLiteral("Select Your Model"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tesseltool-modelpicker.svg")));
    QFont dialogFont = font();
    dialogFont.setPointSize(kDialogFontPoints);
    setFont(dialogFont);

    auto* modelBox = new QGroupBox(QStringLiteral("Model"), this);
    auto* modelColumn = new QVBoxLayout(modelBox);
    QWidget* previous = nullptr;
    for (const ModelRow& row : ModelTable()) {
        auto* button = new QRadioButton(QString::fromUtf8(row.text), modelBox);
        models.addButton(button, row.radioId);
        modelColumn->addWidget(button);
        // Chains the buttons in table order, so radio 205 comes third, between 201 and 202.
        if (previous != nullptr) setTabOrder(previous, button);
        previous = button;
    }
    // A stored "QX40" is checked on a button that is never shown, so no visible model is checked.
    ModelButton(kHiddenModelRadio)->hide();

    installer = new QPushButton(QStringLiteral("Driver Installer"), this);
    // The default button: Enter starts the installer rather than closing the dialog.
    installer->setDefault(true);
    picture = new QLabel(this);
    auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
    setTabOrder(previous, installer);
    setTabOrder(installer, exitButton);

    auto* grid = new QGridLayout(this);
    grid->addWidget(modelBox, 0, 0);
    // The picture spans two rows, beside both the model box and the installer button.
    grid->addWidget(picture, 0, 1, 2, 1);
    grid->addWidget(installer, 1, 0, Qt::AlignTop);
    grid->addWidget(exitButton, 2, 1, Qt::AlignRight);

    // idClicked reports clicks, not setChecked, so the selection made below does not write the
    // setting; that is why ShowModel is called directly there.
    connect(&models, &QButtonGroup::idClicked, this, &CModelPickerDlg::ChooseModel);
    connect(installer, &QPushButton::clicked, this, &CModelPickerDlg::StartInstaller);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    // A value of 10 selects radio 205; a value of no model falls back to the default row, radio
    // 202.
    const ModelRow& shown = ModelForMachineType(machineType);
    ModelButton(shown.radioId)->setChecked(true);
    ShowModel(shown.radioId);
}

// The choice is written on the click itself, so leaving through Exit, which rejects the dialog,
// does not undo it.
void CModelPickerDlg::ChooseModel(int radioId) {
    machineType = ModelForRadio(radioId).machineType;
    setting.WriteMachineType(machineType);
    ShowModel(radioId);
}

// Uses the installer button and the picture label, so the constructor may call it only after
// creating both.
void CModelPickerDlg::ShowModel(int radioId) {
    const ModelRow& row = ModelForRadio(radioId);
    // Models without a driver folder, such as type 6, leave the button disabled.
    installer->setEnabled(row.driverFolder != nullptr);
    pictureId = row.pictureId;
    picture->setPixmap(HoopPicture(pictureId));
}

void CModelPickerDlg::StartInstaller() {
    const QString installerPath = DriverInstallerPath(programFolder, machineType);
    // An empty path ends quietly; the message appears only when a path was formed but the
    // installer could not be started.
    if (installerPath.isEmpty() || StartDriverInstaller(installerPath)) return;
    QMessageBox message(QMessageBox::NoIcon, QLatin1String(kModelPickerTitle),
                        QStringLiteral("Could not find driver installer.\n"
                                       "Reinstall application to solve problem."),
                        QMessageBox::Ok, this);
    message.exec();
}

void CModelPickerDlg::RestoreAndRaise() {
    // Clears only the minimised flag, so a maximised window comes back maximised.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    // The dialog itself is the active modal widget while no message box is open. An open box is
    // raised after the dialog, so that it ends up in front and can be answered.
    QWidget* popup = QApplication::activeModalWidget();
    if (popup != nullptr && popup != this) {
        popup->raise();
        popup->activateWindow();
    }
}

}  // namespace tessel

// The "Select Your Model" dialog: the model chosen is stored at once, and the driver installer of
// its family can be started.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace tessel {

class CMachineTypeSetting;

class CModelPickerDlg : public QDialog {
    Q_OBJECT

public:
    // programFolder is the folder of the running program; the driver folders lie beside it.
    CModelPickerDlg(CMachineTypeSetting& setting, int machineType, QString programFolder,
                    QWidget* parent = nullptr);

    int MachineType() const { return machineType; }
    int PictureId() const { return pictureId; }
    QAbstractButton* ModelButton(int radioId) const { return models.button(radioId); }
    QPushButton* InstallerButton() const { return installer; }
    const QLabel* Picture() const { return picture; }

    // Brings the dialog forward for a second start: restored if minimised, then any message box
    // it has open.
    void RestoreAndRaise();

private:
    void ChooseModel(int radioId);
    void ShowModel(int radioId);
    void StartInstaller();

    CMachineTypeSetting& setting;
    int machineType;
    int pictureId = 0;
    QString programFolder;
    QButtonGroup models;
    QPushButton* installer = nullptr;
    QLabel* picture = nullptr;
};

}  // namespace tessel

// The "Write a Design" dialog of the write libraries: the mounted removable drives, or any
// folder the user picks, and the write of the design into the chosen place.
#pragma once

#include <QByteArrayView>
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace tessel {

class CWriteDesignDlg : public QDialog {
    Q_OBJECT

public:
    // image must outlive the dialog; folder is where the last write went.
    CWriteDesignDlg(QByteArrayView image, QString fileName, QString folder,
                    QWidget* parent = nullptr);

    // The folder the design was written to, once the dialog closed with it written.
    QString Folder() const { return folder; }
    void ListDrives();
    QListWidget* Places() const { return places; }

public slots:
    void accept() override;

private:
    void ChooseOtherFolder();
    // volume, when not 0, is the volume the place must still be on.
    void SelectPlace(const QString& path, quint64 volume);
    QString ChosenPlace() const;

    QByteArrayView image;
    QString fileName;
    QString folder;
    QListWidget* places = nullptr;
    QPushButton* writeButton = nullptr;
};

}  // namespace tessel

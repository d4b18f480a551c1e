/*
 * Lets the user choose a place and writes the image there. ListDrives fills the list and
 * SelectPlace settles the current row; each row carries its path and the number of the volume it
 * was on when listed. accept passes both to WriteImageFile, so a drive swapped in the meantime is
 * noticed, and it closes the dialog only when the file is written.
 */
#include "app/machine_link/plugins/write_design_dlg.h"

#include "app/machine_link/plugins/removable_drives.h"
#include "app/machine_link/plugins/write_image.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessel {
namespace {

// The path is kept apart from the row's text, which shows a drive name with its free space or a
// path with native separators.
constexpr int kPathRole = Qt::UserRole;
// The volume the place was on when it was listed: the write goes there or nowhere.
constexpr int kVolumeRole = Qt::UserRole + 1;

}  // namespace

CWriteDesignDlg::CWriteDesignDlg(QByteArrayView image, QString fileName, QString folder,
                                 QWidget* parent)
    : QDialog(parent), image(image), fileName(std::move(fileName)), folder(std::move(folder)) {
    setWindowTitle(QStringLiteral("Write a Design"));
    resize(460, 320);
    auto* layout = new QVBoxLayout(this);
    // The fileName parameter has already been moved from, so the label must read the member
    // through this.
    layout->addWidget(
        new QLabel(QStringLiteral("Write \"%1\" (%2) to:")
                       .arg(this->fileName, QLocale().formattedDataSize(image.size()))));
    places = new QListWidget;
    places->setObjectName(QStringLiteral("places"));
    layout->addWidget(places, 1);
    auto* row = new QHBoxLayout;
    auto* refresh = new QPushButton(QStringLiteral("&Refresh"));
    auto* other = new QPushButton(QStringLiteral("&Other Folder..."));
    row->addWidget(refresh);
    row->addWidget(other);
    row->addStretch(1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox;
    writeButton = buttons->addButton(QStringLiteral("&Write"), QDialogButtonBox::AcceptRole);
    writeButton->setObjectName(QStringLiteral("writeButton"));
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(refresh, &QPushButton::clicked, this, &CWriteDesignDlg::ListDrives);
    connect(other, &QPushButton::clicked, this, &CWriteDesignDlg::ChooseOtherFolder);
    connect(buttons, &QDialogButtonBox::accepted, this, &CWriteDesignDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A list without a current row gives an empty place, so Write can be pressed only while
    // something is chosen.
    connect(places, &QListWidget::currentItemChanged, this,
            [this] { writeButton->setEnabled(!ChosenPlace().isEmpty()); });
    // Runs last because it needs both the list and the Write button. No row is current yet, so it
    // tries to select the folder of the last write, with volume 0, which means no volume check.
    ListDrives();
}

void CWriteDesignDlg::ListDrives() {
    // Path and volume are read before clear(), which deletes the items that hold them. This keeps
    // the user's choice across a refresh.
    const QListWidgetItem* current = places->currentItem();
    const QString chosen = current ? ChosenPlace() : folder;
    const quint64 chosenVolume = current ? current->data(kVolumeRole).toULongLong() : 0;
    places->clear();
    for (const tagDrive& drive : RemovableDrives()) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1  (%2 free%3)")
                .arg(drive.name, QLocale().formattedDataSize(drive.bytesFree),
                     drive.readOnly ? QStringLiteral(", read-only") : QString()),
            places);
        item->setData(kPathRole, drive.rootPath);
        item->setData(kVolumeRole, VolumeOf(drive.rootPath));
        item->setToolTip(drive.rootPath);
    }
    SelectPlace(chosen, chosenVolume);
    // When the first listing ends up empty no row ever becomes current and the connected lambda
    // does not run, so the button is set here as well.
    writeButton->setEnabled(!ChosenPlace().isEmpty());
}

// Makes path the current row. An empty path selects the first drive, a listed path its own row,
// and another usable folder gets a new row at the end.
void CWriteDesignDlg::SelectPlace(const QString& path, quint64 volume) {
    if (path.isEmpty()) {
        if (places->count() > 0) places->setCurrentRow(0);
        return;
    }
    // Looking through the rows first keeps a listed drive picked through Other Folder from
    // appearing twice. The row's own volume number then counts, not the one passed in.
    for (int i = 0; i < places->count(); ++i) {
        if (places->item(i)->data(kPathRole).toString() == path) {
            places->setCurrentRow(i);
            return;
        }
    }
    // A place whose drive is gone is not offered again as the folder left in its stead.
    if (!QFileInfo(path).isDir() || IsLeftByRemovedDrive(path) ||
        (volume != 0 && VolumeOf(path) != volume)) {
        // Falls back to the first drive. With no drives listed nothing is selected.
        if (places->count() > 0) places->setCurrentRow(0);
        return;
    }
    auto* item = new QListWidgetItem(QDir::toNativeSeparators(path), places);
    item->setData(kPathRole, path);
    // Stores the volume as it is now, so that a later write can tell whether the folder still lies
    // on it.
    item->setData(kVolumeRole, VolumeOf(path));
    places->setCurrentItem(item);
}

QString CWriteDesignDlg::ChosenPlace() const {
    const QListWidgetItem* item = places->currentItem();
    return item ? item->data(kPathRole).toString() : QString();
}

void CWriteDesignDlg::ChooseOtherFolder() {
    const QString picked =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Write to Folder"), ChosenPlace());
    // Cancelling the folder dialog gives an empty path. Passing that on would move the selection
    // to the first drive, so the current choice is left alone.
    if (!picked.isEmpty()) SelectPlace(picked, VolumeOf(picked));
}

// Replaces the plain closing of the dialog. On any outcome but kWritten it returns with the dialog
// still open, so the user can choose another place or try again.
void CWriteDesignDlg::accept() {
    const QString place = ChosenPlace();
    if (place.isEmpty()) return;
    const QString shown = QDir::toNativeSeparators(place);
    const quint64 volume = places->currentItem()->data(kVolumeRole).toULongLong();
    // The first attempt never replaces a file; an existing one comes back as kExists and leads to
    // the question.
    tagWriteResult result = WriteImageFile(place, volume, fileName, image, false);
    if (result.outcome == WriteOutcome::kExists) {
        const auto answer = QMessageBox::question(
            this, windowTitle(),
            QStringLiteral("\"%1\" already exists in %2.\nDo you want to replace it?")
                .arg(fileName, shown));
        if (answer != QMessageBox::Yes) return;
        // The same volume number goes in again, so a drive pulled out while the question was open
        // is still noticed.
        result = WriteImageFile(place, volume, fileName, image, true);
    }
    switch (result.outcome) {
        case WriteOutcome::kWritten:
            // Set only after a complete write, so Folder() otherwise still gives the folder the
            // dialog was opened with.
            folder = place;
            QDialog::accept();
            return;
        // Not reached after a Yes, because WriteImageFile reports kExists only when replace is
        // false.
        case WriteOutcome::kExists:
            return;
        case WriteOutcome::kNoSpace:
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("There is not enough free space on %1 for the "
                                                "design (%2).\nNothing was written.")
                                     .arg(shown, QLocale().formattedDataSize(image.size())));
            return;
        case WriteOutcome::kReadOnly:
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1 cannot be written: the drive is "
                                                "write-protected or read-only.\nNothing was "
                                                "written.")
                                     .arg(shown));
            return;
        case WriteOutcome::kRemoved:
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("The drive %1 was removed.\nNothing was written. "
                                                "Put the drive back, then choose it again.")
                                     .arg(shown));
            // Listing again drops the missing drive, and SelectPlace refuses the folder left
            // behind at its path.
            ListDrives();
            return;
        case WriteOutcome::kFailed:
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("The design could not be written to %1:\n%2\n"
                                                "Nothing was written.")
                                     .arg(shown, result.detail));
            return;
    }
}

}  // namespace tessel

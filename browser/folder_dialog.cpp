/*
 * Runs a modal directory chooser inside the constructor, so the caller gets control back after the
 * user has answered and can read path at once.
 */
#include "browser/folder_dialog.h"

#include <QFileDialog>

namespace tessel {

CFolderDialog::CFolderDialog(const QString& title, const QString& initialFolder, QWidget* owner) {
    QFileDialog dialog(owner, title, initialFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        path = dialog.selectedFiles().constFirst();
}

}  // namespace tessel

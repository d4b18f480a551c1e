/*
 * Builds a dialog that shows one fixed message and a Close button. The constructor does all the
 * work, and the dialog owns the widgets it creates and deletes them with itself.
 */
#include "companions/driver_setup/driver_setup_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tessel {

CDriverSetupWindow::CDriverSetupWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Driver Installer"));
    auto* message = new QLabel(
        tr("<p><b>No driver is needed.</b></p>"
           "<p>This computer reads and writes USB flash drives by itself, so there is nothing "
           "to install. Write your designs to a USB flash drive and take it to your "
           "machine.</p>"),
        this);
    message->setObjectName("message");
    message->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box emits rejected rather than accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

}  // namespace tessel

/*
 * Builds a small modal box from the window icon, the version line and an OK button that accepts
 * the dialog.
 */
#include "app/dialogs/about_dlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tessel {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About TesselTool"));
    // The layout belongs to the dialog, so the widgets added to it become the dialog's children
    // and are deleted with it.
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    row->addWidget(icon);
    row->addWidget(new QLabel(QLatin1String(kVersionLine)), 1);
    column->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);
}

}  // namespace tessel

/*
 * Offers two exclusive radio buttons and records the choice in a public member. The member changes
 * at each click, before OK, so a caller should read it only after the dialog was accepted, as
 * ChooseUnit does.
 */
#include "app/dialogs/set_unit_dlg.h"

#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessel {

CSetUnitDlg::CSetUnitDlg(int unit, QWidget* parent) : QDialog(parent), unit(unit) {
    setWindowTitle(QStringLiteral("Unit"));
    auto* layout = new QVBoxLayout(this);
    millimetres = new QRadioButton(QStringLiteral("mm"));
    inches = new QRadioButton(QStringLiteral("inch"));
    millimetres->setObjectName(QStringLiteral("unit%1").arg(kMillimetreButton));
    inches->setObjectName(QStringLiteral("unit%1").arg(kInchButton));
    // Neither is checked for a unit that is neither.
    millimetres->setAutoExclusive(false);
    inches->setAutoExclusive(false);
    millimetres->setChecked(unit == 1);
    inches->setChecked(unit == 0);
    // Exclusiveness is restored once the initial state is set, so that choosing one button clears
    // the other.
    millimetres->setAutoExclusive(true);
    inches->setAutoExclusive(true);
    // The parameter hides the member of the same name, hence this->unit. If the user presses OK
    // without a click, the member still holds the value passed in.
    connect(millimetres, &QRadioButton::clicked, this, [this] { this->unit = 1; });
    connect(inches, &QRadioButton::clicked, this, [this] { this->unit = 0; });
    layout->addWidget(millimetres);
    layout->addWidget(inches);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace tessel

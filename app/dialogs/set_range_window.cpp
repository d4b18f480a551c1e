/*
 * Puts the controls of an editing-size dialog around a separate logic object. The logic is
 * initialised first, then the edits and labels are built from its state. The edits write into the
 * logic as the user types, and OK asks it to approve the values before the window closes.
 */
#include "app/dialogs/set_range_window.h"

#include "app/dialogs/range_edit_box.h"
#include "document/set_range_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

namespace tessel {

CSetRangeWindow::CSetRangeWindow(CSetRangeDlg& logic, CUserPrompt& prompt, QWidget* parent)
    : QDialog(parent), logic(logic), prompt(prompt) {
    setWindowTitle(QStringLiteral("Editing Size"));
    // This must come before the controls are made: the edit boxes read their limit and text in
    // their constructors, and the labels are copied once below.
    logic.OnInitDialog();
    auto* grid = new QGridLayout(this);
    widthEdit = new CRangeEditBox(logic.widthEdit);
    heightEdit = new CRangeEditBox(logic.heightEdit);
    widthEdit->setObjectName(QStringLiteral("widthEdit"));
    heightEdit->setObjectName(QStringLiteral("heightEdit"));
    // The loop relies on the label ids being consecutive, with these two as the first and last. A
    // label id outside the range would be missing from the map when the rows are laid out.
    for (int id = CSetRangeDlg::kWidthUnitLabel; id <= CSetRangeDlg::kHeightHintAbove; ++id) {
        const CSetRangeDlg::Label& label = logic.LabelOf(id);
        auto* shown = new QLabel(QString::fromStdString(label.text));
        shown->setVisible(label.visible);
        labels[id] = shown;
    }
    // Width on the first row, height on the second; each: caption, edit, unit, range, hints.
    const struct {
        const char* caption;
        CRangeEditBox* edit;
        int unit, range, below, above;
    } rows[] = {
        {"W :", widthEdit, CSetRangeDlg::kWidthUnitLabel, CSetRangeDlg::kWidthRangeLabel,
         CSetRangeDlg::kWidthHintBelow, CSetRangeDlg::kWidthHintAbove},
        {"H :", heightEdit, CSetRangeDlg::kHeightUnitLabel, CSetRangeDlg::kHeightRangeLabel,
         CSetRangeDlg::kHeightHintBelow, CSetRangeDlg::kHeightHintAbove},
    };
    int line = 0;
    for (const auto& row : rows) {
        grid->addWidget(new QLabel(QLatin1String(row.caption)), line, 0);
        grid->addWidget(row.edit, line, 1);
        grid->addWidget(labels[row.unit], line, 2);
        grid->addWidget(labels[row.range], line, 3);
        grid->addWidget(labels[row.below], line + 1, 3);
        grid->addWidget(labels[row.above], line + 2, 3);
        line += 3;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSetRangeWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, line, 0, 1, 4);
    widthEdit->setFocus();
}

void CSetRangeWindow::accept() {
    // A refusal keeps the window open and moves the focus to the edit the logic names; anything
    // but the height edit leads to the width.
    if (!logic.OnOK(prompt)) {
        (logic.focusControl == CSetRangeDlg::kHeightEdit ? heightEdit : widthEdit)->setFocus();
        return;
    }
    QDialog::accept();
}

}  // namespace tessel

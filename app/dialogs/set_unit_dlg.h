// The "Unit" dialog: millimetres or inches.
#pragma once

#include <QDialog>

class QRadioButton;

namespace tessel {

class CSetUnitDlg : public QDialog {
    Q_OBJECT

public:
    enum ControlId : int { kMillimetreButton = 1027, kInchButton = 1028 };

    // unit 1 checks "mm", 0 "inch", any other value neither.
    explicit CSetUnitDlg(int unit, QWidget* parent = nullptr);

    int unit;
    QRadioButton* millimetres = nullptr;
    QRadioButton* inches = nullptr;
};

}  // namespace tessel

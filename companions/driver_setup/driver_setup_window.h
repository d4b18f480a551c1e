// The driver installer's window: on this system USB flash drives need no driver, so it only says
// so.
#pragma once

#include <QDialog>

namespace tessel {

class CDriverSetupWindow : public QDialog {
    Q_OBJECT

public:
    explicit CDriverSetupWindow(QWidget* parent = nullptr);
};

}  // namespace tessel

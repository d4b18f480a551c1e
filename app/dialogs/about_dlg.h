// "About TesselTool": the program's icon, its name and version, and OK.
#pragma once

#include <QDialog>

namespace tessel {

inline constexpr const char* kVersionLine = "TesselTool, Version 2.30";

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace tessel

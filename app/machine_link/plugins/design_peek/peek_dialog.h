// The open and save dialog of the preview library: Qt's file dialog with a picture of the design
// under the cursor and its size beside the list.
#pragma once

#include <QFileDialog>

class QLabel;

namespace tessel {

class CPeekDialog : public QFileDialog {
    Q_OBJECT

public:
    // unitMode 1 shows sizes in millimetres, 0 in inches.
    CPeekDialog(bool open, int unitMode, QWidget* parent = nullptr);

    // Shows the design of path, or nothing for a file that is no design.
    void Preview(const QString& path);
    QLabel* Picture() const { return picture; }

private:
    int unitMode;
    QLabel* picture = nullptr;
    QLabel* size = nullptr;
};

}  // namespace tessel

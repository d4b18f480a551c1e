// The window of the "Editing Size" dialog: two edits with their unit, range and hint lines, all
// taken from the dialog's own logic, which also decides whether OK may close it.
#pragma once

#include <map>

#include <QDialog>

class QLabel;

namespace tessel {

class CRangeEditBox;
class CSetRangeDlg;
class CUserPrompt;

class CSetRangeWindow : public QDialog {
    Q_OBJECT

public:
    // The logic and the prompt must outlive the window.
    CSetRangeWindow(CSetRangeDlg& logic, CUserPrompt& prompt, QWidget* parent = nullptr);

    CRangeEditBox* WidthEdit() const { return widthEdit; }
    CRangeEditBox* HeightEdit() const { return heightEdit; }
    QLabel* Label(int controlId) const { return labels.at(controlId); }

public slots:
    void accept() override;

private:
    CSetRangeDlg& logic;
    CUserPrompt& prompt;
    CRangeEditBox* widthEdit = nullptr;
    CRangeEditBox* heightEdit = nullptr;
    std::map<int, QLabel*> labels;
};

}  // namespace tessel

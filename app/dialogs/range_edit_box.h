// The window of a numeric edit of the "Editing Size" dialog: it hands every keystroke and every
// change to its CRangeEdit and shows what that leaves.
#pragma once

#include "document/range_edit.h"

#include <QLineEdit>

namespace tessel {

class CRangeEditBox : public QLineEdit {
    Q_OBJECT

public:
    // The box shows edit's state and keeps it up to date; edit must outlive the box.
    explicit CRangeEditBox(CRangeEdit& edit, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show(const CRangeEdit::State& state);
    void OnEdited(const QString& text);

    CRangeEdit& edit;
};

}  // namespace tessel

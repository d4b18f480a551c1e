/*
 * Connects a line edit to a CRangeEdit that judges its input. Before a key takes effect, the old
 * text and caret are remembered; after the edit, the model checks the new text and the box is
 * rewritten if the model changed it.
 */
#include "app/dialogs/range_edit_box.h"

#include <QKeyEvent>

namespace tessel {

CRangeEditBox::CRangeEditBox(CRangeEdit& edit, QWidget* parent) : QLineEdit(parent), edit(edit) {
    // A limit of 0 leaves Qt's default maximum length in place.
    if (edit.Limit() != 0) setMaxLength(int(edit.Limit()));
    Show(edit.Current());
    connect(this, &QLineEdit::textEdited, this, &CRangeEditBox::OnEdited);
}

void CRangeEditBox::Show(const CRangeEdit::State& state) {
    // Signals are blocked so that this correction is not announced as a change.
    const QSignalBlocker quiet(this);
    setText(QString::fromStdU16String(state.text));
    setCursorPosition(state.caret);
}

void CRangeEditBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.size() == 1 && typed.front().isPrint()) {
        // Returning without calling the base class swallows the refused character.
        if (!edit.AcceptsChar(char16_t(typed.front().unicode()))) return;
        edit.Remember({text().toStdU16String(), cursorPosition()});
    } else {
        // Deletions and pastes are checked against the text as it stood before them.
        edit.Remember({text().toStdU16String(), cursorPosition()});
    }
    QLineEdit::keyPressEvent(event);
}

void CRangeEditBox::OnEdited(const QString& changed) {
    const CRangeEdit::State checked =
        edit.CheckChange({changed.toStdU16String(), cursorPosition()});
    edit.SetState(checked);
    if (checked.text != changed.toStdU16String() || checked.caret != cursorPosition())
        Show(checked);
}

}  // namespace tessel

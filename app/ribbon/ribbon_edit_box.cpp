#include "app/ribbon/ribbon_edit_box.h"

#include <QLineEdit>

namespace tessel {

CRibbonEditBox::CRibbonEditBox(QWidget* parent) : QSpinBox(parent) {
    setKeyboardTracking(false);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { blank = false; });
    connect(this, &QSpinBox::editingFinished, this, &CRibbonEditBox::OnEditingFinished);
    committedText = text();
}

void CRibbonEditBox::SetShownValue(std::optional<int> value) {
    const QSignalBlocker quiet(this);
    blank = !value;
    if (value) setValue(*value);
    lineEdit()->setText(textFromValue(this->value()));
    committedText = text();
}

std::optional<int> CRibbonEditBox::ShownValue() const {
    if (blank) return std::nullopt;
    return value();
}

QString CRibbonEditBox::textFromValue(int value) const {
    return blank ? QString() : QSpinBox::textFromValue(value);
}

QValidator::State CRibbonEditBox::validate(QString& input, int& pos) const {
    if (blank && input.isEmpty()) return QValidator::Acceptable;
    return QSpinBox::validate(input, pos);
}

void CRibbonEditBox::stepBy(int steps) {
    if (blank) {
        blank = false;
        lineEdit()->setText(textFromValue(value()));
    }
    QSpinBox::stepBy(steps);
}

void CRibbonEditBox::OnEditingFinished() {
    // Leaving the box without a change is not a command: with several designs selected it would
    // turn them all to what an empty box reads as.
    if (text() == committedText) return;
    committedText = text();
    emit valueCommitted();
}

}  // namespace tessel

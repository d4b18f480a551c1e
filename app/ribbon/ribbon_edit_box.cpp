#include "app/ribbon/ribbon_edit_box.h"

#include <algorithm>

#include <QLineEdit>

namespace tessel {
namespace {

// Numbers of up to six digits can be typed, whatever the spin range.
constexpr int kTypedLimit = 999999;

}  // namespace

CRibbonEditBox::CRibbonEditBox(QWidget* parent) : QSpinBox(parent) {
    setRange(-kTypedLimit, kTypedLimit);
    setKeyboardTracking(false);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { blank = false; });
    connect(this, &QSpinBox::editingFinished, this, &CRibbonEditBox::OnEditingFinished);
    committedText = text();
}

void CRibbonEditBox::SetSpinRange(int low, int high) {
    spinLow = low;
    spinHigh = high;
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
    // A typed value outside the range steps back into it.
    interpretText();
    const int stepped = std::clamp(value() + steps * singleStep(), spinLow, spinHigh);
    if (stepped != value()) setValue(stepped);
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled CRibbonEditBox::stepEnabled() const {
    if (blank) return StepUpEnabled | StepDownEnabled;
    // The text may have been typed and not yet taken as the value.
    const int shown = valueFromText(text());
    StepEnabled enabled = StepNone;
    if (shown < spinHigh) enabled |= StepUpEnabled;
    if (shown > spinLow) enabled |= StepDownEnabled;
    return enabled;
}

void CRibbonEditBox::OnEditingFinished() {
    // Leaving the box without a change is not a command: with several designs selected it would
    // turn them all to what an empty box reads as.
    if (text() == committedText) return;
    committedText = text();
    emit valueCommitted();
}

}  // namespace tessel

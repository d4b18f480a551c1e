// An edit box of the ribbon: a number with spin buttons that can also show nothing, for a value
// without one answer (no design, or several, selected). The spin buttons keep to their range;
// a typed number may lie outside it, for the command to bring back by its own rule.
#pragma once

#include <optional>

#include <QSpinBox>
#include <QString>

namespace tessel {

class CRibbonEditBox : public QSpinBox {
    Q_OBJECT

public:
    explicit CRibbonEditBox(QWidget* parent = nullptr);

    // The range the spin buttons step through.
    void SetSpinRange(int low, int high);

    // Shows the value, or nothing; neither counts as the user's change.
    void SetShownValue(std::optional<int> value);
    // What the box shows; empty when it shows nothing.
    std::optional<int> ShownValue() const;
    // A step from an empty box starts from the last number it showed.
    void stepBy(int steps) override;

signals:
    // The user changed the text and finished (Enter, or leaving the box).
    void valueCommitted();

protected:
    StepEnabled stepEnabled() const override;
    QString textFromValue(int value) const override;
    QValidator::State validate(QString& input, int& pos) const override;

private:
    void OnEditingFinished();

    bool blank = false;
    int spinLow = 0;
    int spinHigh = 0;
    QString committedText;
};

}  // namespace tessel

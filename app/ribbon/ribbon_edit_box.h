// An edit box of the ribbon: a number with spin buttons that can also show nothing, for a value
// without one answer (no design, or several, selected).
#pragma once

#include <optional>

#include <QSpinBox>
#include <QString>

namespace tessel {

class CRibbonEditBox : public QSpinBox {
    Q_OBJECT

public:
    explicit CRibbonEditBox(QWidget* parent = nullptr);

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
    QString textFromValue(int value) const override;
    QValidator::State validate(QString& input, int& pos) const override;

private:
    void OnEditingFinished();

    bool blank = false;
    QString committedText;
};

}  // namespace tessel

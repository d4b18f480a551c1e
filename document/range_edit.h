// The numeric edit of the size dialog: which keystrokes reach it and what a change may leave in
// it. The window's edit control forwards its keystrokes and changes here and shows the result.
#pragma once

#include <cstddef>
#include <string>

namespace tessel {

class CRangeEdit {
public:
    struct State {
        std::u16string text;
        int caret = 0;  // index in text
        bool operator==(const State&) const = default;
    };

    // With digitsOnly (millimetres) the decimal point is refused too.
    explicit CRangeEdit(bool digitsOnly = false) : digitsOnly(digitsOnly) {}

    // Control keys, digits, '.' and characters from 127 upward pass; all other printable ASCII
    // is refused.
    bool AcceptsChar(char16_t ch) const;
    // Before an accepted keystroke changes the field: the state a refused change returns to.
    void Remember(State before) { remembered = std::move(before); }
    // After each change: the state the field must be left in.
    State CheckChange(State changed) const;

    // One keystroke as the field handles it: refusal, length limit, insertion or backspace at the
    // caret, then the check. False when the keystroke never reached the field.
    bool Type(char16_t ch);

    void SetState(State s) { state = std::move(s); }
    const State& Current() const { return state; }
    void SetLimit(std::size_t maxLength) { limit = maxLength; }
    std::size_t Limit() const { return limit; }

private:
    bool digitsOnly;
    std::size_t limit = 0;  // 0: no limit
    State state;
    State remembered;
};

}  // namespace tessel

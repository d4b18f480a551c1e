/*
 * Applies each keystroke to a copy of the field's state, then keeps the copy or falls back to the
 * remembered state. The character filter and the length limit act before the change, the check on
 * the whole text after it.
 */
#include "document/range_edit.h"

#include <algorithm>

namespace tessel {
namespace {

constexpr char16_t kBackspace = 8;

bool IsDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

// A decimal text has no leading point, one point at most and two decimals at most.
bool IsWellFormedDecimal(const std::u16string& text) {
    if (!text.empty() && text.front() == u'.') return false;
    const std::size_t point = text.find(u'.');
    if (point == std::u16string::npos) return true;
    if (text.find(u'.', point + 1) != std::u16string::npos) return false;
    return std::count_if(text.begin() + std::ptrdiff_t(point) + 1, text.end(), IsDigit) <= 2;
}

}  // namespace

bool CRangeEdit::AcceptsChar(char16_t ch) const {
    if (ch < 32 || IsDigit(ch)) return true;
    if (digitsOnly) return false;
    return ch == u'.' || ch >= 127;
}

// Treats a leading zero by the caret. Typing 0 before "5" gives "05" with the caret at 1, so the
// zero is dropped; typing 5 after "0" leaves the caret at 2, so the change is refused and "0"
// returns.
CRangeEdit::State CRangeEdit::CheckChange(State changed) const {
    if (!IsWellFormedDecimal(changed.text)) return remembered;
    const std::u16string& text = changed.text;
    if (text.size() >= 2 && text[0] == u'0' && text[1] != u'.') {
        if (changed.caret != 1) return remembered;
        changed.text.erase(0, 1);
        changed.caret = 0;
    }
    return changed;
}

// True means the keystroke was handled, even if the check then undid its change or there was
// nothing to delete.
bool CRangeEdit::Type(char16_t ch) {
    if (!AcceptsChar(ch)) return false;
    State changed = state;
    const auto caret = std::size_t(std::clamp(state.caret, 0, int(state.text.size())));
    if (ch == kBackspace) {
        if (caret == 0) return true;
        changed.text.erase(caret - 1, 1);
        changed.caret = int(caret) - 1;
    } else if (ch < 32) {
        return true;
    } else {
        if (limit != 0 && state.text.size() >= limit) return false;
        changed.text.insert(caret, 1, ch);
        changed.caret = int(caret) + 1;
    }
    // Must come before CheckChange, which returns this remembered state on refusal.
    Remember(state);
    state = CheckChange(std::move(changed));
    return true;
}

}  // namespace tessel

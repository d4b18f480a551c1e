// The numeric edit: which keystrokes pass and what a change may leave in the field.
#include "document/range_edit.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace tessel {
namespace {

TEST(RangeEdit, OnlyDigitsPointControlKeysAndHighCharactersPass) {
    const CRangeEdit inches;
    for (char16_t ch = 0; ch < 127; ++ch) {
        const bool expected = ch < 32 || ch == u'.' || (ch >= u'0' && ch <= u'9');
        EXPECT_EQ(inches.AcceptsChar(ch), expected) << int(ch);
    }
    EXPECT_TRUE(inches.AcceptsChar(127));
    EXPECT_TRUE(inches.AcceptsChar(u'\u00e9'));
    const CRangeEdit millimetres(true);
    EXPECT_FALSE(millimetres.AcceptsChar(u'.'));
    EXPECT_FALSE(millimetres.AcceptsChar(u'\u00e9'));
    EXPECT_TRUE(millimetres.AcceptsChar(u'7'));
}

struct TypingCase {
    const char16_t* before;
    int caret;
    char16_t typed;
    const char16_t* after;
    int caretAfter;
};

TEST(RangeEdit, ChangesThatBreakTheNumberAreUndone) {
    constexpr std::array kCases = {
        TypingCase{u"0", 1, u'.', u"0.", 2},  // 0.5 can be typed
        TypingCase{u"0.", 2, u'5', u"0.5", 3},
        TypingCase{u"", 0, u'.', u"", 0},  // a leading point is refused
        TypingCase{u"12", 0, u'.', u"12", 0},
        TypingCase{u"1.2", 3, u'.', u"1.2", 3},    // a second point is refused
        TypingCase{u"1.25", 4, u'5', u"1.25", 4},  // three decimals are refused
        TypingCase{u"5", 0, u'0', u"5", 0},        // a zero typed before a digit is dropped
        TypingCase{u"0", 1, u'5', u"0", 1},        // a digit after a leading zero is undone
        TypingCase{u"", 0, u'0', u"0", 1},         // a lone zero stays
        TypingCase{u"12", 2, u'3', u"123", 3},
        TypingCase{u"1", 1, u'\b', u"", 0},     // an empty field is fine
        TypingCase{u"0.5", 2, u'\b', u"5", 0},  // "05" with the caret after the zero
        TypingCase{u"10", 1, u'\b', u"0", 0},
    };
    for (const TypingCase& c : kCases) {
        CRangeEdit edit;
        edit.SetState({c.before, c.caret});
        edit.Type(c.typed);
        EXPECT_EQ(edit.Current(), (CRangeEdit::State{c.after, c.caretAfter}))
            << "typing " << int(c.typed) << " at " << c.caret;
    }
}

TEST(RangeEdit, TheLengthLimitStopsTyping) {
    CRangeEdit edit(true);
    edit.SetLimit(4);
    for (const char16_t ch : std::u16string_view(u"33001")) edit.Type(ch);
    EXPECT_EQ(edit.Current().text, u"3300");
    EXPECT_FALSE(edit.Type(u'a'));
}

}  // namespace
}  // namespace tessel

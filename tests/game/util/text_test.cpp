/*
 * Covers two text helpers: Reverse, which turns UTF-8 text around by whole code points, and
 * TempStringBuffer, which joins two to four texts.
 */
#include "util/text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "util/temp_string_buffer.h"

namespace {

// The bytes inside a character keep their order: C3 A9 stays C3 A9 while its place moves from
// second to second last.
TEST(Reverse, ReversesCharactersNotBytes) {
    struct Case {
        std::string text, reversed;
    };
    const Case cases[] = {
        {"", ""},
        {"Coin", "nioC"},
        {"h\xC3\xA9llo", "oll\xC3\xA9h"},                        // é
        {"a\xE2\x82\xAC" "b", "b\xE2\x82\xAC" "a"},               // €
        {"\xF0\x9F\x9A\x97!", "!\xF0\x9F\x9A\x97"},               // a car emoji, outside the BMP
    };
    for (const Case& c : cases) EXPECT_EQ(game::Reverse(c.text), c.reversed);
}

TEST(Reverse, RejectsTextThatIsNotUtf8) {
    // In order: a cut-off sequence, a stray continuation byte, an overlong form, a surrogate, a
    // value above U+10FFFF and another cut-off sequence.
    const std::string bad[] = {"\xC3", "a\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"};
    for (const std::string& text : bad) {
        EXPECT_THROW((void)game::Reverse(text), std::invalid_argument);
    }
}

// An empty text adds nothing to the result, and results may serve as input for the next join.
TEST(TempStringBuffer, JoinsTwoThreeAndFourTextsIntoIndependentResults) {
    const std::string two = game::TempStringBuffer::Concat("Level ", "3");
    const std::string three = game::TempStringBuffer::Concat("a", "b", "c");
    const std::string four = game::TempStringBuffer::Concat("x", "", "y", "z");
    // Earlier results stay as built after the builders are reused.
    const std::string again = game::TempStringBuffer::Concat(two, three);
    EXPECT_EQ(two, "Level 3");
    EXPECT_EQ(three, "abc");
    EXPECT_EQ(four, "xyz");
    EXPECT_EQ(again, "Level 3abc");
}

}  // namespace

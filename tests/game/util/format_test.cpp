/*
 * Checks two layers of text building: ToText turns one value into text, and Format puts such texts
 * into numbered placeholders, with an optional specifier after a colon. Good formats sit in a
 * table of expected and actual strings built before the loop compares them. Malformed formats have
 * to throw std::invalid_argument instead of giving partial text.
 */
#include "util/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

struct Lap {
    int number;
};
// Gives ToText a type it can only print through its stream operator, so Lap{3} comes out as "lap
// 3".
std::ostream& operator<<(std::ostream& out, const Lap& lap) { return out << "lap " << lap.number; }

TEST(ToText, GivesEachKindOfValueItsTextForm) {
    const char* null_text = nullptr;
    EXPECT_EQ(game::ToText(null_text), "");
    EXPECT_EQ(game::ToText(nullptr), "");
    EXPECT_EQ(game::ToText(std::optional<int>{}), "");
    EXPECT_EQ(game::ToText(std::optional<int>{4}), "4");
    EXPECT_EQ(game::ToText("plain"), "plain");
    EXPECT_EQ(game::ToText(std::string_view("view")), "view");
    EXPECT_EQ(game::ToText(true), "True");
    EXPECT_EQ(game::ToText('x'), "x");
    EXPECT_EQ(game::ToText(-12), "-12");
    // A float has to keep its own short form: widened to double and printed in full, 0.1f would
    // show as 0.10000000149.
    EXPECT_EQ(game::ToText(0.1f), "0.1");
    EXPECT_EQ(game::ToText(2.5), "2.5");
    EXPECT_EQ(game::ToText(Lap{3}), "lap 3");
}

TEST(Format, ReplacesPlaceholdersAndEscapes) {
    struct Case {
        std::string expected, actual;
    };
    // Placeholders may repeat or come out of order, and doubled braces give literal ones. D pads
    // the digits without counting the sign, so -5 with D2 is "-05". The smallest 64-bit integer is
    // here because its positive counterpart does not fit the type. A result that rounds to zero
    // loses its minus sign, as -0.4 does.
    const Case cases[] = {
        {"Child not found CrownPos", game::Format("Child not found {0}", "CrownPos")},
        {"Object Car must have component Engine\n",
         game::Format("Object {0} must have component {1}\n", "Car", "Engine")},
        {"b a b", game::Format("{1} {0} {1}", "a", "b")},
        {"{0} stays", game::Format("{{0}} stays", 9)},
        {"no placeholders", game::Format("no placeholders")},
        {"exists: True, ", game::Format("exists: {0}, ", true)},
        {"world_01 - location_007", game::Format("world_{0:D2} - location_{1:D3}", 1, 7)},
        {"-05", game::Format("{0:D2}", -5)},
        {"-9223372036854775808", game::Format("{0:D}", std::numeric_limits<std::int64_t>::min())},
        {"50%", game::Format("{0:F0}%", 49.6)},
        {"3", game::Format("{0:F0}", 2.5)},            // half away from zero
        {"-3", game::Format("{0:F0}", -2.5)},
        {"0.13", game::Format("{0:F2}", 0.125)},       // exactly half: up
        {"1.00", game::Format("{0:F2}", 1.005)},       // just below half: down
        {"10.0", game::Format("{0:F1}", 9.96)},        // the carry reaches a new digit
        {"7.00", game::Format("{0:F}", 7)},
        {"0", game::Format("{0:F0}", -0.4)},
        {"name", game::Format("{0:D2}", "name")},     // texts take no specifier
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// With the single argument 5, index 1 is already out of range. The message must contain the whole
// offending format, so that a bad text can be traced from the error alone.
TEST(Format, RejectsMalformedFormatsNamingThem) {
    const char* bad[] = {"Level {1}", "open {0", "close }", "{}", "{x}", "{0:Q}", "{0:D2000}"};
    for (const char* format : bad) {
        try {
            (void)game::Format(format, 5);
            // ADD_FAILURE does not leave the test, so the remaining formats are still tried.
            ADD_FAILURE() << format;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(format), std::string::npos) << error.what();
        }
    }
    // D takes integers only; the format itself is valid, and the fractional value is what gets it
    // rejected.
    EXPECT_THROW((void)game::Format("{0:D2}", 1.5), std::invalid_argument);
}

}  // namespace

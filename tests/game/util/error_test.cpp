/*
 * Checks that failed assertions throw a GameException carrying the formatted message, that passing
 * ones do nothing, and that a status object counts as fine only while both its code and its text
 * are clear.
 */
#include "util/error.h"

#include <gtest/gtest.h>

#include <string>

#include "util/game_exception.h"

namespace {

std::string FailureMessage(void (*check)()) {
    try {
        check();
    } catch (const game::GameException& error) {
        return error.what();
    }
    // Reached only when the check did not throw; the failure is recorded here because an empty
    // return value is also a valid message.
    ADD_FAILURE() << "no exception";
    return {};
}

TEST(Error, AssertAndVerifyThrowGameExceptionsWithTheirMessages) {
    EXPECT_EQ(FailureMessage([] { game::Error::Assert(false); }), "");
    EXPECT_EQ(FailureMessage([] { game::Error::Verify(false); }), "");
    EXPECT_EQ(FailureMessage([] { game::Error::Assert(false, "Damage amount is less than zero. Don't do that!"); }),
              "Damage amount is less than zero. Don't do that!");
    // Without arguments the text is not treated as a format, so braces come through unchanged.
    EXPECT_EQ(FailureMessage([] { game::Error::Verify(false, "kept as is: {0}"); }), "kept as is: {0}");
    EXPECT_EQ(FailureMessage([] { game::Error::Assert(false, "Invalid config: {0}", "Buffs"); }),
              "Invalid config: Buffs");
    EXPECT_EQ(FailureMessage([] { game::Error::Verify(false, "Object {0} must have component {1}\n", "Car", 7); }),
              "Object Car must have component 7\n");
}

TEST(Error, TrueConditionsPassWithoutFormatting) {
    EXPECT_NO_THROW(game::Error::Assert(true));
    EXPECT_NO_THROW(game::Error::Verify(true, "message"));
    // A format that would fail is never built when the check holds.
    EXPECT_NO_THROW(game::Error::Assert(true, "{3}", 1));
    // The format asks for argument 3 while only one is given, so building it would fail.
    EXPECT_NO_THROW(game::Error::Verify(true, "{3}", 1));
}

TEST(ErrorStatus, IsOkOnlyWithoutCodeAndMessage) {
    game::ErrorStatus status;
    EXPECT_TRUE(status.IsOk());
    status.error = 3;
    EXPECT_FALSE(status.IsOk());
    status.error = 0;
    status.msg = "disk";
    EXPECT_FALSE(status.IsOk());
    // Both fields are set at this point, so Reset has to clear each of them.
    status.error = 5;
    status.Reset();
    EXPECT_EQ(status.error, 0);
    EXPECT_EQ(status.msg, "");
    EXPECT_TRUE(status.IsOk());
}

}  // namespace

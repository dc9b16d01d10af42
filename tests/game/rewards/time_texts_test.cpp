// The time texts of the rewards: a time server's "date" header and the saved form.

#include "rewards/time_texts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace game {
namespace {

TEST(TimeTexts, ADateHeaderIsTheInstantItNamesInLocalTime) {
    const DateTime instant(1994, 11, 15, 8, 12, 31, DateTimeKind::Utc);
    const DateTime parsed = ParseHttpDate("Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
    EXPECT_EQ(parsed, instant.ToLocalTime());
    EXPECT_EQ(parsed.ToUniversalTime(), instant);
    EXPECT_EQ(ParseHttpDate("Sat, 01 Jan 2000 00:00:00 GMT").ToUniversalTime(),
              DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
}

TEST(TimeTexts, OnlyTheExactDateHeaderFormIsRead) {
    for (const char* text : {
             "Wed, 15 Nov 1994 08:12:31 GMT",   // the wrong day of the week
             "Tue, 15 Nov 1994 08:12:31 UTC",   // another zone name
             "Tue, 5 Nov 1994 08:12:31 GMT",    // one-digit day
             "Tue, 31 Nov 1994 08:12:31 GMT",   // no such day
             "Tue, 15 Nov 1994 24:12:31 GMT",   // no such hour
             "Tue, 15 nov 1994 08:12:31 GMT",   // month names are capitalised
             "Tuesday, 15-Nov-94 08:12:31 GMT",  // the old cookie form
             "Tue, 15 Nov 1994 08:12:31 GMT ",  // trailing text
             "",
         }) {
        SCOPED_TRACE(text);
        try {
            ParseHttpDate(text);
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + text + "\""), std::string::npos)
                << error.what();
        }
    }
}

TEST(TimeTexts, SavedTimesReadBackToTheSecond) {
    const DateTime time(2026, 3, 7, 21, 5, 9, DateTimeKind::Local);
    EXPECT_EQ(FormatSavedTime(time), "03/07/2026 21:05:09");
    const DateTime read = ParseSavedTime("03/07/2026 21:05:09");
    EXPECT_EQ(read, time);
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    for (const char* text : {"3/7/2026 21:05:09", "03/07/2026 9:05:09 PM", "13/07/2026 21:05:09", "03/07/2026"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseSavedTime(text), std::invalid_argument);
    }
}

}  // namespace
}  // namespace game

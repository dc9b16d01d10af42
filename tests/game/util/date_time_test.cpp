/*
 * Checks the date type and the helpers built on it: construction and range limits, arithmetic,
 * comparison, conversion between local and universal time, and stamps in seconds from the Unix
 * epoch. Comparison looks at the clock reading alone, while conversions and stamps also depend on
 * the kind. Tests that depend on a zone use a fixture that sets TZ for the process and restores it
 * afterwards, so each calls UseZone before its first conversion.
 */
#include "util/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "util/date_extensions.h"

namespace {

using game::DateTime;
using game::DateTimeKind;

// Runs a test in a time zone given as a POSIX TZ rule, so no zone database is needed.
// Only the variable is set: the conversions must notice a changed TZ by themselves.
class TimeZoneTest : public testing::Test {
protected:
    // The last argument makes setenv overwrite a value that is already there.
    void UseZone(const char* rule) { setenv("TZ", rule, 1); }
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
    }
    // The environment is shared by the whole process, so a zone left behind would shift the
    // results of later tests.
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }

private:
    // Empty means TZ was not set at all, which is different from being set to an empty string;
    // TearDown then removes the variable.
    std::optional<std::string> saved_;
};

TEST(DateTime, FieldsComeBackAsBuilt) {
    const DateTime date(2024, 2, 29, 23, 58, 7, 654, DateTimeKind::Utc);
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 2);
    EXPECT_EQ(date.Day(), 29);
    EXPECT_EQ(date.Hour(), 23);
    EXPECT_EQ(date.Minute(), 58);
    EXPECT_EQ(date.Second(), 7);
    EXPECT_EQ(date.Millisecond(), 654);
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    // Ticks count from the first instant of year 1, so that date is zero.
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Year(), 9999);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc), DateTime::UnixEpoch());
}

TEST(DateTime, RejectsFieldsThatAreNoDateNamingThem) {
    struct Case {
        std::function<void()> build;
        const char* field;
    };
    const Case cases[] = {
        {[] { DateTime(0, 1, 1); }, "year"},
        {[] { DateTime(2023, 13, 1); }, "month"},
        {[] { DateTime(2023, 2, 29); }, "day"},
        {[] { DateTime(2023, 4, 0); }, "day"},
        {[] { DateTime(2023, 4, 1, 24, 0, 0); }, "hour"},
        {[] { DateTime(2023, 4, 1, 0, 60, 0); }, "minute"},
        {[] { DateTime(2023, 4, 1, 0, 0, 60); }, "second"},
        {[] { DateTime(2023, 4, 1, 0, 0, 0, 1000); }, "millisecond"},
        {[] { DateTime(-1, DateTimeKind::Utc); }, "ticks"},
    };
    for (const Case& c : cases) {
        try {
            c.build();
            ADD_FAILURE() << c.field;
        } catch (const std::out_of_range& error) {
            // The message has to begin with the name of the offending field, so a date rejected
            // for the wrong reason still fails the test.
            EXPECT_TRUE(std::string(error.what()).starts_with(c.field)) << error.what();
        }
    }
}

TEST(DateTime, AddSecondsKeepsKindAndFractionsAndStopsAtTheRange) {
    // 23:59:59 plus 1.25 s passes midnight: the day becomes 2 and the time 00:00:00.250.
    const DateTime date = DateTime(2000, 1, 1, 23, 59, 59, DateTimeKind::Local).AddSeconds(1.25);
    EXPECT_EQ(date.Kind(), DateTimeKind::Local);
    EXPECT_EQ(date.Day(), 2);
    EXPECT_EQ(date.Second(), 0);
    EXPECT_EQ(date.Millisecond(), 250);
    EXPECT_THROW(DateTime(9999, 12, 31, 23, 59, 59).AddSeconds(1.0), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddSeconds(-0.5), std::out_of_range);
    // Neither a huge number nor NaN can be turned into a tick count, so both must be refused
    // before any conversion to an integer.
    EXPECT_THROW(DateTime::UnixEpoch().AddSeconds(1e300), std::out_of_range);
    EXPECT_THROW(DateTime::UnixEpoch().AddSeconds(std::nan("")), std::out_of_range);
}

TEST(DateTime, ComparesClockReadingsWhateverTheKind) {
    // These are different instants in most zones, yet they compare equal because the kind plays no
    // part. Convert both to one kind first when the instant matters.
    EXPECT_EQ(DateTime(2020, 5, 5, 1, 0, 0, DateTimeKind::Utc), DateTime(2020, 5, 5, 1, 0, 0, DateTimeKind::Local));
    EXPECT_LT(DateTime(2020, 5, 5), DateTime(2020, 5, 5).AddSeconds(0.001));
}

TEST_F(TimeZoneTest, ConvertsThroughTheZoneRulesIncludingSummerTime) {
    // Five hours behind universal time, four in summer, from the second Sunday in March to the
    // first Sunday in November. So 12:30 UTC reads 7:30 in January and 8:30 in July.
    UseZone("EST5EDT,M3.2.0,M11.1.0");
    struct Case {
        int month, utc_hour, local_hour;
    };
    for (const Case c : {Case{1, 12, 7}, Case{7, 12, 8}}) {
        const DateTime utc(2024, c.month, 1, c.utc_hour, 30, 15, 500, DateTimeKind::Utc);
        const DateTime local = utc.ToLocalTime();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.Hour(), c.local_hour);
        EXPECT_EQ(local.Minute(), 30);
        EXPECT_EQ(local.Millisecond(), 500);
        const DateTime back = local.ToUniversalTime();
        EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(back, utc);
    }
    // An unspecified time counts as local when made universal, as universal when made local.
    EXPECT_EQ(DateTime(2024, 1, 1, 7, 0, 0).ToUniversalTime().Hour(), 12);
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToLocalTime().Hour(), 7);
    // Before the epoch too: 1969-12-31 19:00 in New York is the epoch.
    EXPECT_EQ(DateTime(1969, 12, 31, 19, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime::UnixEpoch());
}

TEST_F(TimeZoneTest, NowIsUtcNowInLocalTime) {
    // POSIX rules give the offset to be added to local time to reach UTC, so the minus sign means
    // a zone 5:30 ahead.
    UseZone("<+0530>-5:30");
    const DateTime utc = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // ToStamp would convert a local date back to UTC and cancel the offset. Relabelling the local
    // ticks as Utc keeps it, so the difference is 5.5 * 3600 = 19800 seconds.
    const double offset = game::ToStamp(DateTime(local.Ticks(), DateTimeKind::Utc)) - game::ToStamp(utc);
    // The clock is read twice, so the tolerance leaves room for the time between the two readings.
    EXPECT_NEAR(offset, 5.5 * 3600, 5.0);
    EXPECT_GT(game::ToStamp(utc), 1.7e9);  // some time after 2023
}

TEST_F(TimeZoneTest, StampsCountUniversalSecondsFromTheEpoch) {
    UseZone("<+03>-3");
    EXPECT_EQ(game::ToStamp(DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc)), 86400.0);
    EXPECT_EQ(game::ToStamp(DateTime(1970, 1, 1, 0, 0, 1, 500, DateTimeKind::Utc)), 1.5);
    EXPECT_EQ(game::ToStamp(DateTime(1970, 1, 1, 3, 0, 0, DateTimeKind::Local)), 0.0);
    // An unspecified date counts as local: 02:00 in a zone three hours ahead is 23:00 UTC the day
    // before, one hour before the epoch.
    EXPECT_EQ(game::ToStamp(DateTime(1970, 1, 1, 2, 0, 0)), -3600.0);
    EXPECT_EQ(game::ToStamp(DateTime(2026, 3, 1, 0, 0, 0, 1, DateTimeKind::Utc)), 1772323200.001);

    const DateTime utc = game::ToDateTimeUTC(86400.5);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    // The expected date has no kind, which works because equality ignores it; that is why the kind
    // is checked separately.
    EXPECT_EQ(utc, DateTime(1970, 1, 2, 0, 0, 0, 500));

    const DateTime local = game::ToDateTime(86400.5);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(1970, 1, 2, 3, 0, 0, 500));
    EXPECT_EQ(game::ToDateTime(86400u), DateTime(1970, 1, 2, 3, 0, 0));
    EXPECT_EQ(game::ToStamp(game::ToDateTime(1700000000u)), 1700000000.0);
}

TEST(DateExtensions, SameDayComparesTheFieldsAsTheyAre) {
    EXPECT_FALSE(game::IsSameDay(DateTime(2024, 3, 9, 23, 59, 0), DateTime(2024, 3, 10, 0, 1, 0)));
    EXPECT_TRUE(game::IsSameDay(DateTime(2024, 3, 10, 0, 0, 0), DateTime(2024, 3, 10, 23, 59, 59)));
    // The kinds differ but no conversion happens: only year, month and day are compared.
    EXPECT_TRUE(game::IsSameDay(DateTime(2024, 3, 10, 1, 0, 0, DateTimeKind::Utc),
                                DateTime(2024, 3, 10, 23, 0, 0, DateTimeKind::Local)));
    EXPECT_FALSE(game::IsSameDay(DateTime(2024, 3, 10), DateTime(2023, 3, 10)));
}

// The epoch is brought into the date's kind before comparing. Three hours ahead of UTC it falls at
// 03:00 local time, so 02:00 local is too early and 04:00 is valid.
TEST_F(TimeZoneTest, ValidMeansAfterTheEpochTakenInTheDatesOwnKind) {
    UseZone("<+03>-3");
    EXPECT_FALSE(game::IsValid(DateTime()));
    // The comparison is strict, so the epoch itself does not count as valid.
    EXPECT_FALSE(game::IsValid(DateTime::UnixEpoch()));
    EXPECT_TRUE(game::IsValid(DateTime::UnixEpoch().AddSeconds(1.0)));
    EXPECT_FALSE(game::IsValid(DateTime(1970, 1, 1, 2, 0, 0, DateTimeKind::Local)));
    EXPECT_TRUE(game::IsValid(DateTime(1970, 1, 1, 4, 0, 0, DateTimeKind::Local)));
    // An unspecified date is compared with the unshifted epoch, so the 02:00 that fails as local
    // passes here.
    EXPECT_TRUE(game::IsValid(DateTime(1970, 1, 1, 2, 0, 0)));
}

}  // namespace

#pragma once
// A point in time with a kind, as the game's save data and rewards count time: ticks of
// 100 ns since 0001-01-01 00:00:00 of the proleptic Gregorian calendar, up to the end of
// the year 9999. A Local value is wall-clock time in the zone TZ names; converting
// between Utc and Local goes through the C library, so a test may set TZ.

#include <compare>
#include <cstdint>

namespace game {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    // 0001-01-01 00:00:00, kind Unspecified.
    DateTime() = default;
    // Throws std::out_of_range outside 0001-01-01 ... 9999-12-31 23:59:59.9999999.
    DateTime(std::int64_t ticks, DateTimeKind kind);
    // Throws std::out_of_range naming the first field that is not a real date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind);

    static DateTime UtcNow();
    static DateTime Now();
    // 1970-01-01 00:00:00 in universal time.
    static DateTime UnixEpoch();

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    // An Unspecified value counts as local time here, and as universal time in
    // ToLocalTime. A value already of the asked kind is returned as it is.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Rounded to the nearest tick; the same kind. Throws std::out_of_range when the
    // result leaves the representable range.
    DateTime AddSeconds(double seconds) const;

    // Compares the clock readings alone, whatever the kinds.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks_ <=> b.ticks_;
    }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace game

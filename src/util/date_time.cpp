/*
 * Keeps a moment as one tick count and derives the calendar fields from it on request.
 * Construction from fields checks them in order, then builds the ticks from a day count and the
 * time of day. The tick constructor checks the range, and since zone conversions and AddSeconds
 * build their new values through it, their results are bounded too. Conversions pivot on the Unix
 * epoch, from which the C library counts its seconds.
 */
#include "util/date_time.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>

namespace game {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysToUnixEpoch * kTicksPerDay;
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

void CheckField(int value, int min, int max, const char* name) {
    if (value < min || value > max) {
        throw std::out_of_range(std::string(name) + ": " + std::to_string(value) + " is outside " +
                                std::to_string(min) + ".." + std::to_string(max));
    }
}

// The division drops the time of day, and rounds down because ticks are never negative. Day
// 719,162 becomes day 0 of sys_days, which is 1970-01-01.
chrono::year_month_day CivilDate(std::int64_t ticks) {
    const auto days = chrono::days{ticks / kTicksPerDay - kDaysToUnixEpoch};
    return chrono::year_month_day{chrono::sys_days{days}};
}

// Division that rounds toward negative infinity, where C++ rounds toward zero: -1 over 10,000,000
// gives -1 instead of 0, because there is a remainder and the signs differ. b must not be 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > kMaxTicks) {
        throw std::out_of_range("ticks: " + std::to_string(ticks) + " is outside the years 1..9999");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    CheckField(year, 1, 9999, "year");
    CheckField(month, 1, 12, "month");
    // The calendar supplies the month's length, so February allows day 29 in 2024 but 28 in 2023.
    // Year and month have to be checked before this.
    const chrono::year_month_day_last month_end{
        chrono::year{year}, chrono::month_day_last{chrono::month{static_cast<unsigned>(month)}}};
    CheckField(day, 1, static_cast<int>(static_cast<unsigned>(month_end.day())), "day");
    const chrono::year_month_day date{month_end.year(), month_end.month(),
                                      chrono::day{static_cast<unsigned>(day)}};
    CheckField(hour, 0, 23, "hour");
    CheckField(minute, 0, 59, "minute");
    CheckField(second, 0, 59, "second");
    CheckField(millisecond, 0, 999, "millisecond");
    const std::int64_t days = chrono::sys_days{date}.time_since_epoch().count() + kDaysToUnixEpoch;
    // The constants are 64-bit, which makes each product 64-bit as well; a single day is already
    // 864,000,000,000 ticks, far beyond an int.
    ticks_ = days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
             second * kTicksPerSecond + millisecond * kTicksPerMillisecond;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime DateTime::UtcNow() {
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    // The resolution of system_clock depends on the platform, so its reading is brought to 100 ns
    // ticks first.
    const auto since_epoch = chrono::floor<Ticks>(chrono::system_clock::now().time_since_epoch());
    return DateTime(kUnixEpochTicks + since_epoch.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }

int DateTime::Year() const { return static_cast<int>(CivilDate(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).day())); }
// The remainder drops the larger units and the division the smaller ones. 01:30 is 54,000,000,000
// ticks into the day: over 36,000,000,000 that is hour 1, and the 18,000,000,000 left over hold 30
// minutes of 600,000,000.
int DateTime::Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond); }
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ % kTicksPerSecond / kTicksPerMillisecond);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    std::tm fields{};
    // A tm counts years from 1900 and months from 0.
    fields.tm_year = Year() - 1900;
    fields.tm_mon = Month() - 1;
    fields.tm_mday = Day();
    fields.tm_hour = Hour();
    fields.tm_min = Minute();
    fields.tm_sec = Second();
    fields.tm_isdst = -1;  // let the zone rules decide whether summer time applies
    tzset();
    errno = 0;
    const std::time_t seconds = std::mktime(&fields);
    // -1 is also one second before the epoch; only errno tells a failure apart.
    if (seconds == -1 && errno != 0) {
        throw std::out_of_range("date: not a representable local time");
    }
    // mktime works in whole seconds, so the ticks below a second are set aside here and added back
    // to its result.
    const std::int64_t sub_second = ticks_ % kTicksPerSecond;
    return DateTime(kUnixEpochTicks + static_cast<std::int64_t>(seconds) * kTicksPerSecond + sub_second,
                    DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // localtime_r need not read TZ again by itself.
    tzset();
    // Floored so that a moment just before the epoch is looked up in the second that contains it,
    // not in the one after.
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        throw std::out_of_range("date: has no local time");
    }
    // tm_gmtoff is the number of seconds east of UTC at that moment, summer time included: two
    // hours are 7,200 seconds, or 72,000,000,000 ticks. Adding it to the full tick count keeps the
    // sub-second part.
    return DateTime(ticks_ + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double delta = std::round(seconds * static_cast<double>(kTicksPerSecond));
    const auto max = static_cast<double>(kMaxTicks);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // It also has to precede the cast, which is undefined for a double outside int64. The sum
    // below then fits in int64, and the constructor checks it against the real range.
    if (!(delta >= -max && delta <= max)) {
        throw std::out_of_range("seconds: " + std::to_string(seconds) + " leaves the years 1..9999");
    }
    return DateTime(ticks_ + static_cast<std::int64_t>(delta), kind_);
}

}  // namespace game

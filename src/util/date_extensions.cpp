/*
 * Converts between DateTime and Unix stamps by measuring from the epoch in universal time, and
 * tests dates by their clock readings.
 */
#include "util/date_extensions.h"

namespace game {

double ToStamp(const DateTime& date) {
    const auto ticks = date.ToUniversalTime().Ticks() - DateTime::UnixEpoch().Ticks();
    // Whole seconds and the fraction apart: today's tick counts pass 2^53, their seconds do not.
    const auto whole = ticks / DateTime::kTicksPerSecond;
    // The remainder takes the sign of ticks: half a second before the epoch gives whole 0 and
    // fraction -5,000,000, hence -0.5.
    const auto fraction = ticks % DateTime::kTicksPerSecond;
    return static_cast<double>(whole) +
           static_cast<double>(fraction) / static_cast<double>(DateTime::kTicksPerSecond);
}

DateTime ToDateTime(double stamp) { return ToDateTimeUTC(stamp).ToLocalTime(); }

DateTime ToDateTimeUTC(double stamp) { return DateTime::UnixEpoch().AddSeconds(stamp); }

bool IsSameDay(const DateTime& a, const DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

bool IsValid(const DateTime& date) {
    // Comparison ignores the kinds, so the epoch must be moved to local wall-clock time before a
    // local date is compared with it.
    const DateTime epoch = date.Kind() == DateTimeKind::Local ? DateTime::UnixEpoch().ToLocalTime()
                                                              : DateTime::UnixEpoch();
    return date > epoch;
}

}  // namespace game

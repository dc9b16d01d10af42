#pragma once
// Unix time stamps and day tests on DateTime, as the rewards and the save data use them.

#include <concepts>

#include "util/date_time.h"

namespace game {

// Seconds from the Unix epoch to the date taken in universal time, fractions kept.
double ToStamp(const DateTime& date);

// The epoch plus stamp seconds, as local time.
DateTime ToDateTime(double stamp);
template <std::unsigned_integral Stamp>
    requires(!std::same_as<Stamp, bool>)
DateTime ToDateTime(Stamp stamp) {
    return ToDateTime(static_cast<double>(stamp));
}

// The epoch plus stamp seconds, in universal time.
DateTime ToDateTimeUTC(double stamp);

// Same year, month and day as the two values read, with no time-zone conversion.
bool IsSameDay(const DateTime& a, const DateTime& b);

// After the epoch; for a local date, after the epoch in local time.
bool IsValid(const DateTime& date);

}  // namespace game

#pragma once
// The time texts of the rewards: the HTTP "date" header a time server sends, and the
// form the rewards' times are saved in (month/day/four-digit year, 24-hour time with
// seconds: "11/15/1994 08:12:31"). Both parsers take exactly their form and throw
// std::invalid_argument naming the text otherwise.

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>
#include <string_view>

#include "util/date_time.h"

namespace game {

// A span of time in DateTime's ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

// The same kind; std::out_of_range when the result leaves DateTime's range.
DateTime operator+(const DateTime& time, TimeSpan span);
DateTime operator-(const DateTime& time, TimeSpan span);
TimeSpan operator-(const DateTime& later, const DateTime& earlier);

// "Tue, 15 Nov 1994 08:12:31 GMT": the instant, as local time.
DateTime ParseHttpDate(std::string_view text);

// Local time, written and read as the rewards save it.
std::string FormatSavedTime(const DateTime& time);
DateTime ParseSavedTime(std::string_view text);

}  // namespace game

/*
 * Turns times into text and back. Both parsers drive a Reader, which walks the text from left to
 * right, and the first mismatch throws with the whole text and the expected form. Only when all
 * fields are read and End finds nothing left over does Make build the DateTime. The arithmetic
 * operators work on raw ticks.
 */
#include "rewards/time_texts.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace game {

namespace {

constexpr std::array<std::string_view, 7> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads a text against a pattern, one field after another.
class Reader {
public:
    Reader(std::string_view text, std::string_view form) : text_(text), form_(form) {}

    // Takes exactly count digits, with no sign or blank: "08" gives 0 * 10 + 8 = 8, while "8:"
    // fails at the colon.
    int Digits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = Next();
            if (c < '0' || c > '9') Fail();
            value = value * 10 + (c - '0');
        }
        return value;
    }

    void Literal(std::string_view expected) {
        // at_ moves only over characters that matched, so it never passes the end and substr
        // cannot throw; a text that is too short just compares unequal.
        if (text_.substr(at_, expected.size()) != expected) Fail();
        at_ += expected.size();
    }

    // The index of the name that comes next.
    template <std::size_t N>
    int Name(const std::array<std::string_view, N>& names) {
        // The index carries the meaning: Sunday is 0 to agree with DayOfWeek, and January is 0, so
        // the caller adds 1 for the month.
        for (std::size_t i = 0; i < N; ++i) {
            if (text_.substr(at_, names[i].size()) == names[i]) {
                at_ += names[i].size();
                return static_cast<int>(i);
            }
        }
        Fail();
    }

    void End() const {
        if (at_ != text_.size()) Fail();
    }

    [[noreturn]] void Fail() const {
        throw std::invalid_argument("\"" + std::string(text_) + "\" is not a time of the form \"" +
                                    std::string(form_) + "\"");
    }

    // A DateTime of the fields, with the reader's message when they name no real time.
    DateTime Make(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) const {
        try {
            return DateTime(year, month, day, hour, minute, second, kind);
        } catch (const std::out_of_range&) {
            Fail();
        }
    }

private:
    // At the end of the text this gives a null character, which Digits rejects like any other
    // non-digit.
    char Next() { return at_ < text_.size() ? text_[at_++] : '\0'; }

    std::string_view text_;
    std::string_view form_;
    std::size_t at_ = 0;
};

struct Clock {
    int hour;
    int minute;
    int second;
};

// "HH:mm:ss".
Clock ReadClock(Reader& reader) {
    const int hour = reader.Digits(2);
    reader.Literal(":");
    const int minute = reader.Digits(2);
    reader.Literal(":");
    // Ranges are not checked here: 25:61:00 is read as it stands and left to DateTime's
    // constructor in Make.
    return {hour, minute, reader.Digits(2)};
}

// 0 is Sunday, for dates from year 1 on.
int DayOfWeek(const DateTime& time) {
    // Whole days since 0001-01-01. For 15 Nov 1994 that is 728246, and 728247 % 7 = 2, a Tuesday.
    const std::int64_t days = time.Ticks() / (DateTime::kTicksPerSecond * 86400);
    return static_cast<int>((days + 1) % 7);  // 0001-01-01 was a Monday
}

}  // namespace

DateTime operator+(const DateTime& time, TimeSpan span) { return DateTime(time.Ticks() + span.count(), time.Kind()); }

DateTime operator-(const DateTime& time, TimeSpan span) { return time + -span; }

// Kinds are not compared, so both times should be of the same kind for the difference to mean
// elapsed time.
TimeSpan operator-(const DateTime& later, const DateTime& earlier) { return TimeSpan(later.Ticks() - earlier.Ticks()); }

DateTime ParseHttpDate(std::string_view text) {
    Reader reader(text, "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
    const int weekday = reader.Name(kDayNames);
    reader.Literal(", ");
    const int day = reader.Digits(2);
    reader.Literal(" ");
    const int month = reader.Name(kMonthNames) + 1;
    reader.Literal(" ");
    const int year = reader.Digits(4);
    reader.Literal(" ");
    const Clock clock = ReadClock(reader);
    reader.Literal(" GMT");
    reader.End();
    const DateTime utc = reader.Make(year, month, day, clock.hour, clock.minute, clock.second, DateTimeKind::Utc);
    // Compared while the time is still UTC, because the conversion to local time can move it to
    // another day.
    if (DayOfWeek(utc) != weekday) reader.Fail();
    return utc.ToLocalTime();
}

std::string FormatSavedTime(const DateTime& time) {
    std::array<char, 32> text{};
    // Writes the fields without converting them and drops fractions of a second. Four-digit years
    // give 19 characters, well within the buffer.
    std::snprintf(text.data(), text.size(), "%02d/%02d/%04d %02d:%02d:%02d", time.Month(), time.Day(), time.Year(),
                  time.Hour(), time.Minute(), time.Second());
    return text.data();
}

DateTime ParseSavedTime(std::string_view text) {
    Reader reader(text, "MM/dd/yyyy HH:mm:ss");
    const int month = reader.Digits(2);
    reader.Literal("/");
    const int day = reader.Digits(2);
    reader.Literal("/");
    const int year = reader.Digits(4);
    reader.Literal(" ");
    const Clock clock = ReadClock(reader);
    reader.End();
    return reader.Make(year, month, day, clock.hour, clock.minute, clock.second, DateTimeKind::Local);
}

}  // namespace game

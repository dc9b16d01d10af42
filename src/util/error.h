#pragma once
// Checks that always run, in every build: a false condition throws a GameException.
// Assert and Verify are the same check under the two names the game's code uses.

#include <string>
#include <string_view>

#include "util/format.h"

namespace game {

class Error {
public:
    static void Assert(bool condition);
    static void Assert(bool condition, std::string_view msg);
    // The message is fmt with {0}, {1} ... replaced by vals, built only on failure.
    template <typename First, typename... Rest>
    static void Assert(bool condition, std::string_view fmt, const First& first, const Rest&... rest) {
        if (!condition) Fail(Format(fmt, first, rest...));
    }

    static void Verify(bool condition);
    static void Verify(bool condition, std::string_view msg);
    template <typename First, typename... Rest>
    static void Verify(bool condition, std::string_view fmt, const First& first, const Rest&... rest) {
        Assert(condition, fmt, first, rest...);
    }

private:
    [[noreturn]] static void Fail(const std::string& message);
};

// The outcome of an operation: error 0 and no message is success.
struct ErrorStatus {
    int error = 0;
    std::string msg;

    void Reset();
    bool IsOk() const;
};

}  // namespace game

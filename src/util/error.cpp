/*
 * Turns failed checks into a thrown GameException, raised in one place, and keeps a resettable
 * operation outcome.
 */
#include "util/error.h"

#include "util/game_exception.h"

namespace game {

void Error::Fail(const std::string& message) { throw GameException(message); }

void Error::Assert(bool condition) {
    if (!condition) Fail({});
}

void Error::Assert(bool condition, std::string_view msg) {
    if (!condition) Fail(std::string(msg));
}

void Error::Verify(bool condition) { Assert(condition); }
void Error::Verify(bool condition, std::string_view msg) { Assert(condition, msg); }

void ErrorStatus::Reset() {
    error = 0;
    msg.clear();
}

// A message alone marks a failure, even while error is still 0.
bool ErrorStatus::IsOk() const { return error == 0 && msg.empty(); }

}  // namespace game

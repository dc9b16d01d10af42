#pragma once
// An input/output failure, with the platform error code it came with.

#include <cstdint>
#include <string>

#include "util/game_exception.h"

namespace game {

class IOException : public GameException {
public:
    // The code of a plain I/O failure that names no more precise cause.
    static constexpr std::int32_t kGenericHResult = static_cast<std::int32_t>(0x80131620u);

    explicit IOException(const std::string& message, std::int32_t hresult = kGenericHResult)
        : GameException(message), hresult_(hresult) {}

    std::int32_t HResult() const { return hresult_; }

private:
    std::int32_t hresult_;
};

}  // namespace game

/*
 * Decides from an exception's dynamic type and its code whether a write failed for lack of space,
 * and can throw such an error on request.
 */
#include "util/storage_errors.h"

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "util/io_exception.h"

namespace game {
namespace {

constexpr std::uint32_t kErrorDiskFull = 112;
constexpr std::uint32_t kErrorHandleDiskFull = 39;

}  // namespace

bool IsStorageFullException(const std::exception& error) {
    if (const auto* io = dynamic_cast<const IOException*>(&error)) {
        // 0x80070070 leaves 0x70, which is 112 and matches; the generic 0x80131620 leaves 0x1620,
        // which is 5664 and does not.
        const std::uint32_t code = static_cast<std::uint32_t>(io->HResult()) & 0xFFFFu;
        return code == kErrorDiskFull || code == kErrorHandleDiskFull;
    }
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        const std::error_code& code = system->code();
        // A code's number has meaning only within its category, so an equal number from another
        // category must not count.
        const bool errno_category =
            code.category() == std::generic_category() || code.category() == std::system_category();
        return errno_category && (code.value() == ENOSPC || code.value() == EDQUOT);
    }
    return false;
}

void SimulateStorageFullException() {
    throw IOException("Pretending that storage is full!", static_cast<std::int32_t>(0x80070070u));
}

}  // namespace game

/*
 * Checks how a full disk is recognised among unlike exceptions. The simulated failure must pass
 * the same test as real ones, which arrive either as IOException with a result code or as
 * std::system_error with an error code and its category. Exceptions without a code never count as
 * full storage.
 */
#include "util/storage_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "util/game_exception.h"
#include "util/io_exception.h"

namespace {

TEST(StorageErrors, SimulatedFullStorageIsAnIOErrorWithTheDiskFullCode) {
    try {
        game::SimulateStorageFullException();
    } catch (const game::IOException& error) {
        EXPECT_STREQ(error.what(), "Pretending that storage is full!");
        // HResult is signed and this code has its top bit set, so it is compared as unsigned.
        EXPECT_EQ(static_cast<std::uint32_t>(error.HResult()), 0x80070070u);
        EXPECT_TRUE(game::IsStorageFullException(error));
        // Returning here skips the failure below, which is reached only if nothing was thrown.
        return;
    }
    ADD_FAILURE() << "no IOException";
}

TEST(StorageErrors, TellsFullStorageFromOtherFailures) {
    struct Case {
        // The pointer keeps the concrete exception type behind the base class, so the function has
        // to find the code from a plain std::exception reference.
        std::shared_ptr<std::exception> error;
        bool full;
    };
    const auto code = [](int value, const std::error_category& category) { return std::error_code(value, category); };
    // For IOException the low 16 bits decide: 0x70 is 112 and 0x27 is 39, and a bare 112 counts as
    // well. For system errors a number means something only within its category, so ENOSPC in the
    // iostream category is not a full disk. An exceeded quota, EDQUOT, is treated like one.
    const Case cases[] = {
        {std::make_shared<game::IOException>("disk full", static_cast<std::int32_t>(0x80070070u)), true},
        {std::make_shared<game::IOException>("handle disk full", static_cast<std::int32_t>(0x80070027u)), true},
        {std::make_shared<game::IOException>("plain code", 112), true},
        {std::make_shared<game::IOException>("access denied", static_cast<std::int32_t>(0x80070005u)), false},
        {std::make_shared<game::IOException>("default code"), false},
        {std::make_shared<std::system_error>(code(ENOSPC, std::generic_category())), true},
        {std::make_shared<std::system_error>(code(EDQUOT, std::system_category())), true},
        {std::make_shared<std::filesystem::filesystem_error>("write", code(ENOSPC, std::system_category())), true},
        // Linux's 112 and 39 are other failures: only the Windows codes carry that meaning.
        {std::make_shared<std::system_error>(code(112, std::system_category())), false},
        {std::make_shared<std::system_error>(code(39, std::generic_category())), false},
        {std::make_shared<std::system_error>(code(EACCES, std::generic_category())), false},
        {std::make_shared<std::system_error>(code(ENOSPC, std::iostream_category())), false},
        {std::make_shared<game::GameException>("no code"), false},
        {std::make_shared<std::runtime_error>("no code"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(game::IsStorageFullException(*c.error), c.full) << c.error->what();
}

}  // namespace

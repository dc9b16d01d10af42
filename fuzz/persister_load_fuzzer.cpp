// LoadFromFile on arbitrary file bytes with a fixed secret: whatever the file holds, the
// load returns a result (never crashes, never throws, never allocates what the input
// cannot justify), and its byte count lies within what the file holds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "game/save/save_test_records.h"
#include "save/persister.h"

namespace {

constexpr std::string_view kSecret = "fuzz-secret";

std::filesystem::path FilePath() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("triform-fuzz-" + std::to_string(::getpid()) + ".dat");
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every load logs a line; at fuzzing speed that is only noise.
    engine::Logger::SetThreshold(engine::LogLevel::Off);
    // The path is made before the clean-up is registered, so it outlives the clean-up.
    FilePath();
    std::atexit([] { std::filesystem::remove(FilePath()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream file(FilePath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    game::save_test::TestSave save;
    const game::PersistError result =
        game::Persister::LoadFromFile(save, FilePath(), kSecret, &game::save_test::CreateTestRecord);
    const bool bytes_plausible = result.IsOk() ? result.Bytes > 0 && static_cast<size_t>(result.Bytes) <= size
                                               : result.Bytes == 0;
    if (!bytes_plausible) std::abort();
    return 0;
}

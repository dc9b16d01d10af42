// LoadFromFile on arbitrary record bytes: the input is taken as the plain MessagePack,
// encrypted with the fixed secret as a save would be, and loaded. Mutating cipher text
// garbles whole blocks, so this is the target that reaches deep into the record reading
// (list claims, nesting, polymorphic class ids) through the store's own path.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "game/save/save_test_records.h"
#include "save/aes.h"
#include "save/persister.h"

namespace {

constexpr std::string_view kSecret = "fuzz-secret";

std::filesystem::path FilePath() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("triform-fuzz-plain-" + std::to_string(::getpid()) + ".dat");
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Logger::SetThreshold(engine::LogLevel::Off);
    FilePath();  // made before the clean-up is registered, so it outlives it
    std::atexit([] { std::filesystem::remove(FilePath()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::MemoryStream cipher;
    game::AES::Encrypt(std::span<const uint8_t>(data, size), cipher, kSecret);
    {
        std::ofstream file(FilePath(), std::ios::binary | std::ios::trunc);
        const auto bytes = cipher.ToArray();
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    game::save_test::TestSave save;
    const game::PersistError result =
        game::Persister::LoadFromFile(save, FilePath(), kSecret, &game::save_test::CreateTestRecord);
    // The record ends within the plain text and its zero fill.
    const bool bytes_plausible = result.IsOk() ? result.Bytes > 0 && result.Bytes <= cipher.Length()
                                               : result.Bytes == 0;
    if (!bytes_plausible) std::abort();
    return 0;
}

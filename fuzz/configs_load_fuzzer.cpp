// Configs.Load on arbitrary bundle bytes, wired to the generated config classes, then
// every entry resolved: the table reading, the body forms (stored, LZ4, file reference)
// and the sync of each body into its class. Lenient verification, so every failure is a
// logged warning and a false or null answer; a throw or a crash is a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "config/configs.h"
#include "engine/core/log.h"
#include "generated/autogen_bundle.h"
#include "generated/configs.h"

namespace {

// An empty folder of this run's own, so file references find nothing to read.
std::filesystem::path FileRefFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("triform-fuzz-configs-" + std::to_string(::getpid()));
    return folder;
}

game::ConfigClasses GeneratedClasses() {
    return {&game::AutogenBundle::createById, &game::AutogenBundle::IsSameOrDerived,
            &game::ConfBaseFieldsOf<game::ConfBase>};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Logger::SetThreshold(engine::LogLevel::Off);
    std::filesystem::create_directories(FileRefFolder());
    std::atexit([] { std::filesystem::remove_all(FileRefFolder()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::Configs configs(GeneratedClasses());
    configs.SetStrictLoadingVerification(false);
    configs.SetFileRefFolder(FileRefFolder());
    game::MemoryStream stream;
    stream.Write(std::span<const uint8_t>(data, size));
    stream.SetPosition(0);
    if (!configs.Load(std::move(stream))) return 0;
    int32_t resolved = 0;
    for (std::size_t i = 0; i < configs.Count(); ++i) {
        if (configs.At(i)) ++resolved;
    }
    // Resolving again hands out the kept objects and decodes nothing more.
    for (std::size_t i = 0; i < configs.Count(); ++i) configs.At(i);
    if (configs.Resolved() != resolved) std::abort();
    return 0;
}

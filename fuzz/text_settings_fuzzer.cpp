// The small text files and texts the game reads at start: the first byte picks the
// reader, the rest is the input. 0: settings.json (Settings::LoadOverrides), 1:
// prefs.json (PlayerPrefs::Open on a folder holding it), otherwise a server's "date"
// header (ParseHttpDate). Each may refuse its input with its own error, never crash or
// hang, and a refused settings file changes no setting.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "rewards/time_texts.h"
#include "util/settings.h"

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("triform-fuzz-text-" + std::to_string(::getpid()));
    return folder;
}

void Write(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Logger::SetThreshold(engine::LogLevel::Off);
    Folder();  // made before the clean-up is registered, so it outlives it
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0]) {
        case 0: {
            std::filesystem::create_directories(Folder());
            const std::filesystem::path file = Folder() / game::Settings::kFileName;
            Write(file, text);
            const std::string data_file = game::Settings::DATA_FILE;
            try {
                game::Settings::LoadOverrides(file);
            } catch (const game::SettingsException&) {
                if (game::Settings::DATA_FILE != data_file) std::abort();  // a refused file changed a setting
            }
            game::Settings::RestoreDefaults();
            break;
        }
        case 1: {
            // A fresh folder each time: a damaged file is moved aside, not deleted.
            std::filesystem::remove_all(Folder());
            std::filesystem::create_directories(Folder());
            Write(Folder() / engine::PlayerPrefs::kFileName, text);
            engine::PlayerPrefs::Open(Folder());
            (void)engine::PlayerPrefs::GetString("last_save_file", "");
            engine::PlayerPrefs::Close();
            break;
        }
        default:
            try {
                (void)game::ParseHttpDate(text);
            } catch (const std::exception&) {
                // not a date of the form, or not a real day
            }
    }
    return 0;
}

/*
 * Derives the asset folder from where the running program lies, with the path compiled into the
 * build as the last resort.
 */
#include "util/install_paths.h"

#include <system_error>

namespace game {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path DefaultAssetsDir() {
    const std::filesystem::path folder = ProgramFolder();
    if (!folder.empty()) {
        const std::filesystem::path installed = folder.parent_path() / "share" / "triform";
        // Passing an error code makes a missing or unreadable folder count as not installed
        // instead of throwing.
        std::error_code error;
        if (std::filesystem::is_directory(installed / "Resources", error)) return installed;
    }
    return TRIFORM_DEFAULT_ASSETS;
}

}  // namespace game

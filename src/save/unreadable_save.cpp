/*
 * Moves a save aside under a free, time-stamped name. KeepUnreadableSave asks UnreadableSaveName
 * for the name and renames within the same folder, so no content is copied.
 */
#include "save/unreadable_save.h"

#include <string>

namespace game {
namespace {

std::string UtcStamp(std::time_t now) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return {text, length};
}

}  // namespace

std::filesystem::path UnreadableSaveName(const std::filesystem::path& data_file, std::time_t now) {
    const std::string base = data_file.string() + ".unreadable-" + UtcStamp(now);
    std::filesystem::path candidate = base;
    // rename() would replace a file kept earlier in the same second.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate)); ++n) {
        // Built from base each time, giving "-3" after "-2" and not "-2-3".
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

std::filesystem::path KeepUnreadableSave(const std::filesystem::path& data_file, std::time_t now) {
    const std::filesystem::path kept = UnreadableSaveName(data_file, now);
    std::filesystem::rename(data_file, kept);
    return kept;
}

}  // namespace game

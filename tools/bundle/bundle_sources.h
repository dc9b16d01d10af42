#pragma once
// The JSON sources of a config bundle, read and checked. A source file is one object:
//
//   {"version": 3, "entries": [
//     {"class": "ConfGameLevels", "strid": "@game_levels", "config": {"original": [1, 2]}},
//     {"class": "ConfSkin", "strid": "@inventory/skins/gold", "id": 3009, "config": {...}}]}
//
// Every key is optional but an entry's "class". An entry's "strid" is its string id,
// whose CRC-32 goes into the table and whose Configs::ID is the entry's id unless "id"
// gives one; a number is taken as the CRC-32 itself (what dump prints), and then "id" is
// needed. "format" stores the body plainly (0) or LZ4-compressed (1) whatever the
// threshold says; "classid" must be the class's own. The config's id and strid fields
// come from the entry. "format" at the top must be 1, and the files that give a
// "version" must agree on it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "util/game_exception.h"

namespace game::bundle {

// A source that cannot be packed; the message names the file, the entry and the field.
class BundleError : public GameException {
public:
    using GameException::GameException;
};

struct SourceEntry {
    uint32_t id = 0;
    uint32_t strid = 0;  // CRC-32 of the string id, 0 for none
    uint32_t class_id = 0;
    std::optional<uint32_t> format;  // as the source asks; otherwise the threshold decides
    std::vector<uint8_t> body;       // the config's wire form
    std::string origin;              // file and entry, for messages
};

struct BundleSources {
    uint32_t version = 0;
    std::vector<SourceEntry> entries;  // files in path order, each file's entries in order
};

// Every .json file below src (or src itself when it is a file). BundleError for a file
// that cannot be read or parsed, a bad entry, or two entries sharing an id or a strid.
BundleSources ReadSources(const std::filesystem::path& src);

}  // namespace game::bundle

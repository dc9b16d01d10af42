#pragma once
// triform-bundle dump: a bundle file as one JSON document,
//
//   {"format": 1, "version": 3, "entries": [{"id": ..., "strid": <CRC-32>, "classid": ...,
//    "format": <stored form>, "class": "ConfGameLevels", "config": {...}}]}
//
// with every entry resolved by the game's loader (config_json.h gives the config's form).
// The document packs back into the same bundle.

#include <filesystem>

#include "bundle/config_json.h"

namespace game::bundle {

// GameException with the loader's message when the bundle does not load, and naming the
// entry (index, id, class) when an entry does not resolve or holds a text that is not
// valid UTF-8 (then with the JSON pointer of the text).
Json DumpBundle(const std::filesystem::path& bundle);

}  // namespace game::bundle

#pragma once
// The bytes of a bundle as the game's loader reads it: format byte 1, the version and the
// table's length (little-endian), the table as one MessagePack array of rows [format, id,
// strid, classid, offset, size], then the bodies in table order.

#include <cstdint>
#include <optional>
#include <string>

#include "bundle/bundle_sources.h"

namespace game::bundle {

// Bodies longer than lz4_above bytes are stored LZ4-compressed, unless their entry asks
// for a format; without a threshold every such body is stored as it is.
std::string BundleBytes(const BundleSources& sources, std::optional<uint32_t> lz4_above);

}  // namespace game::bundle

#pragma once
// triform-bundle pack: JSON sources to a bundle file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace game::bundle {

struct PackSummary {
    std::size_t entries = 0;
    std::size_t bytes = 0;
};

// Builds the bundle of the sources at src (bundle_sources.h) and writes it to out,
// creating its folder. The bundle is loaded back through the game's loader, every entry
// resolved, before out is replaced (atomically); on any error out is left as it was.
// BundleError names what is wrong.
PackSummary Pack(const std::filesystem::path& src, const std::filesystem::path& out,
                 std::optional<uint32_t> lz4_above);

}  // namespace game::bundle

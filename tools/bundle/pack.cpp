#include "bundle/pack.h"

#include <string>
#include <system_error>

#include "bundle/bundle_layout.h"
#include "bundle/bundle_sources.h"
#include "config/game_configs.h"
#include "engine/platform/file_io.h"
#include "util/memory_stream.h"

namespace game::bundle {
namespace {

// What the game will do with the bundle, done once here: a body that the schema and the
// generated classes disagree on is caught when packing, not at the game's start.
void CheckLoadsBack(const std::string& bundle) {
    MemoryStream stream;
    stream.Write({reinterpret_cast<const uint8_t*>(bundle.data()), bundle.size()});
    try {
        const std::unique_ptr<Configs> configs = CreateGameConfigs();
        configs->Load(std::move(stream));
        for (std::size_t i = 0; i < configs->Count(); ++i) configs->At(i);
    } catch (const GameException& error) {
        throw BundleError(std::string("the packed bundle does not load back: ") + error.what());
    }
}

}  // namespace

PackSummary Pack(const std::filesystem::path& src, const std::filesystem::path& out,
                 std::optional<uint32_t> lz4_above) {
    const BundleSources sources = ReadSources(src);
    const std::string bundle = BundleBytes(sources, lz4_above);
    CheckLoadsBack(bundle);

    std::error_code error;
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), error);
    if (error) throw BundleError(out.parent_path().string() + ": " + error.message());
    const engine::IoResult written = engine::WriteFileAtomically(out, bundle);
    if (!written.Ok()) throw BundleError(written.message);
    return {sources.entries.size(), bundle.size()};
}

}  // namespace game::bundle

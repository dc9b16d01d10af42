#include "bundle/dump.h"

#include <memory>
#include <string>

#include "config/entry_body.h"
#include "config/game_configs.h"
#include "engine/platform/file_io.h"
#include "generated/autogen_bundle.h"
#include "util/memory_stream.h"

namespace game::bundle {

Json DumpBundle(const std::filesystem::path& bundle) {
    std::string bytes;
    const engine::IoResult read = engine::ReadWholeFile(bundle, bytes, kMaxBundleBytes);
    if (!read.Ok()) throw GameException(read.message);
    MemoryStream stream;
    stream.Write({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});

    const std::unique_ptr<Configs> configs = CreateGameConfigs();
    configs->SetFileRefFolder(std::filesystem::absolute(bundle).parent_path());
    configs->Load(std::move(stream));

    // The loader has checked the header; it keeps the version only for its log.
    uint32_t version = 0;
    for (int i = 0; i < 4; ++i) version |= uint32_t{static_cast<uint8_t>(bytes[1 + i])} << (8 * i);
    Json entries = Json::array();
    for (std::size_t i = 0; i < configs->Count(); ++i) {
        const std::shared_ptr<IMetaStruct> conf = configs->At(i);
        const ConfEntry& entry = (*configs)[i];
        entries.push_back({{"id", entry.id},
                           {"strid", entry.strid},
                           {"classid", entry.class_id},
                           {"format", entry.format},
                           {"class", AutogenBundle::FindType(entry.class_id)->name},
                           {"config", JsonOf(*conf)}});
    }
    return {{"format", static_cast<uint8_t>(bytes[0])}, {"version", version}, {"entries", entries}};
}

}  // namespace game::bundle

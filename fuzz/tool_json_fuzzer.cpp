// The JSON the tools read: the first byte picks the reader, the rest is the document.
// 0: a save as triform-save pack reads it (SaveFromJson); otherwise the config body of
// one generated class (the byte picks it) as triform-bundle pack reads it
// (BodyFromJson), whose bytes must then read back (JsonFromBody). A reader may refuse a
// document with its own error, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bundle/config_json.h"
#include "engine/core/log.h"
#include "generated/autogen_bundle.h"
#include "save/record_json.h"
#include "util/game_exception.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Logger::SetThreshold(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        if (data[0] == 0) {
            const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
            if (!json.is_discarded()) (void)game::SaveFromJson(json);
            return 0;
        }
        const std::span<const game::TypeInfo> types = game::AutogenBundle::AllTypes();
        const game::TypeInfo& type = types[(data[0] - 1u) % types.size()];
        if (!type.create) return 0;
        const auto json = game::bundle::Json::parse(text, nullptr, false);
        if (json.is_discarded()) return 0;
        const std::vector<uint8_t> body = game::bundle::BodyFromJson(json, type);
        (void)game::bundle::JsonFromBody(body, type);
    } catch (const game::GameException&) {
        // refused with the reader's own message
    }
    return 0;
}

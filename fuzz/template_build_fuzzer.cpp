// The template builder on arbitrary JSON: objects, children, components and the field
// kinds a level uses, a race track's segments included, which are then laid out as the
// level would. The builder may refuse a template with a fault naming the JSON path,
// never crash, run off the stack or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/internal/template_builder.h"
#include "vehicle/track_layout.h"
#include "vehicle/track_segment.h"

namespace {

struct Probe : engine::Component {
    float speed = 0;
    int count = 0;
    std::string label;
    std::vector<float> weights;
    std::vector<game::TrackSegment> segments;
    engine::Ref<engine::GameObject> target;
};

// Nothing outside the input exists: every nested template and resource is missing.
class NoResources final : public engine::TemplateResolver {
public:
    const engine::GameObject& LoadNestedTemplate(std::string_view path) override {
        throw std::runtime_error("there is no template \"" + std::string(path) + "\"");
    }
    engine::Object& LoadResource(std::string_view path) override {
        throw std::runtime_error("there is no resource \"" + std::string(path) + "\"");
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Logger::SetThreshold(engine::LogLevel::Off);
    engine::ComponentRegistry::Register<Probe>("Probe")
        .Field("speed", &Probe::speed)
        .Field("count", &Probe::count)
        .Field("label", &Probe::label)
        .Field("weights", &Probe::weights)
        .Field("segments", &Probe::segments)
        .Field("target", &Probe::target);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;
    NoResources resources;
    std::unique_ptr<engine::GameObject> root;
    try {
        root = engine::BuildTemplate(document, "Fuzz", resources);
    } catch (const engine::TemplateFault&) {
        return 0;
    }
    for (const Probe* probe : root->GetComponents<Probe>()) {
        if (probe->segments.empty()) continue;
        try {
            (void)game::LayOutTrack(probe->segments);
        } catch (const std::invalid_argument&) {
            // a track that cannot be raced
        }
    }
    return 0;
}

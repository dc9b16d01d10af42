// A template file of arbitrary bytes loaded as the game loads one (Resources::Load):
// objects, children, components and the field kinds a level uses, a race track's
// segments included, which are then laid out as the level would. The load may refuse the
// file with an error naming the JSON path, never crash, run off the stack or allocate
// without bound.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/resource_error.h"
#include "engine/resources/resources.h"
#include "engine/templates/component_registry.h"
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

std::filesystem::path Root() {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("triform-fuzz-templates-" + std::to_string(::getpid()));
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Logger::SetThreshold(engine::LogLevel::Off);
    std::filesystem::create_directories(Root());
    std::atexit([] { std::filesystem::remove_all(Root()); });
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
    std::ofstream(Root() / "Fuzz.prefab.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Resources::SetRoot(Root());  // forgets the last input's prototype
    const engine::GameObject* root = nullptr;
    try {
        root = engine::Resources::Load<engine::GameObject>("Fuzz");
    } catch (const engine::ResourceError&) {
        return 0;
    }
    if (!root) return 0;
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

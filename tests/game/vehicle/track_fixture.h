#pragma once
// A level-like template around a track builder, built with the project's layer table in
// force: the track, an opponent (a path follower and its Police), a finish and the sky limiter's volume.

#include <memory>
#include <string>

#include "engine/physics/layer_mask.h"
#include "engine/ui/ui_components.h"
#include "startup/game_components.h"
#include "support/engine_fixture.h"
#include "support/template_fixture.h"
#include "vehicle/track_builder.h"

namespace trackstest {

// Flat start, a climb, a gap, a mound, a descent, a ceiling, the finish straight.
inline constexpr const char* kMixedSegments =
    R"([["flat", 30], ["slope", 20, 4], ["flat", 10], ["gap", 12], ["flat", 10], ["dig", 16, 5],
        ["slope", 16, -4], ["ceiling", 24, 5], ["flat", 30]])";

// trackFields: more of the track builder's fields, each written as `, "name": value`.
inline std::string LevelJson(const std::string& segments, const std::string& trackFields = "") {
    return R"({"name": "Level", "children": [
      {"name": "Track", "components": [{"type": "TrackBuilder", "segments": )" + segments + trackFields + R"(,
        "_opponent": "Opponent", "_finish": "Finish", "_skyLimiter": "SkyLimiterVolume"}]},
      {"name": "Opponent", "components": [{"type": "PathFollower", "followSpeed": 14}, {"type": "Police"}]},
      {"name": "Finish"},
      {"name": "SkyLimiterVolume", "active": false, "components": [{"type": "BoxCollider", "isTrigger": true}]}
    ]})";
}

class TrackTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        game::RegisterAllComponents();
        saved_ = engine::LayerTable::Active();
        engine::LayerTable::SetActive(
            engine::LayerTable::FromFile(std::string(TRIFORM_TEST_ASSETS) + "/ProjectSettings/layers.json"));
    }
    void TearDown() override { engine::LayerTable::SetActive(saved_); }

    engine::GameObject* MakeLevel(const std::string& segments = kMixedSegments, const std::string& trackFields = "") {
        template_ = std::make_unique<camerastest::TemplateFromText>(LevelJson(segments, trackFields));
        level_ = template_->Instantiate();
        return level_;
    }
    game::TrackBuilder* Builder() const {
        return level_->transform().Find("Track")->gameObject()->GetComponent<game::TrackBuilder>();
    }
    engine::GameObject* Child(const std::string& path) const { return level_->transform().Find(path)->gameObject(); }

private:
    engine::LayerTable saved_;
    std::unique_ptr<camerastest::TemplateFromText> template_;
    engine::GameObject* level_ = nullptr;
};

}  // namespace trackstest

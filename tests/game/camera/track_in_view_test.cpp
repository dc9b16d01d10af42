// Every level of the shipped catalogue, played headless by the expert bot: on every frame
// from the level's launch to its result the main camera's viewport holds the vehicle, the
// track straight below it (the pit floor over a pit, the vehicle itself while it drills)
// and the track as far ahead as the vehicle gets in the next 1.5 seconds at its speed.
// One test per level, so CTest runs the levels side by side.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/g.h"
#include "app/game_loop.h"
#include "app/level.h"
#include "app/session.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "game/app/startup_state.h"
#include "levels/catalogue.h"
#include "startup/game_runner.h"
#include "support/temp_dir.h"
#include "vehicle/player_control.h"

namespace {

using engine::Vector3;
using game::PlayerControl;

constexpr float kLookAheadSeconds = 1.5f;

struct Sight {
    const char* what;
    Vector3 point;
};

// The three points the player must see this frame.
std::vector<Sight> PointsToSee(const PlayerControl& vehicle) {
    const Vector3 at = vehicle.transform().position();
    // The track's surface at x, seen from high above: the road, a pit's floor, and with
    // the dig volumes counted, a mound's top. None of the track hangs over another part,
    // so this is also the surface a vehicle sunk a little into a slope stands on.
    const auto surfaceAt = [&at](float x, engine::LayerMask mask) {
        engine::RaycastHit hit;
        const Vector3 high{x, std::max(at.y, 0.0f) + 100, at.z};
        if (!engine::Physics::Raycast(high, {0, -1, 0}, hit, 300, mask, engine::QueryTriggerInteraction::Collide)) {
            return Vector3{x, -1e6f, at.z};  // no track: no viewport holds it
        }
        return hit.point;
    };
    const bool drilling = vehicle.Type() == PlayerControl::VehicleType::DRILL;
    const float speed = vehicle.gameActive ? vehicle.speed() * vehicle._forceTimer : 0.0f;
    const float ahead = at.x + speed * kLookAheadSeconds;
    return {{"the vehicle", at},
            {"the track below", drilling ? at : surfaceAt(at.x, engine::LayerMask::GetMask("Ground"))},
            {"the track ahead", surfaceAt(ahead, engine::LayerMask::GetMask("Ground", "Water"))}};
}

// How far inside the viewport a point is, as a share of the view; negative outside.
float InsideBy(const engine::Camera& camera, const Vector3& point) {
    const Vector3 viewport = camera.WorldToViewportPoint(point);
    if (viewport.z <= camera.nearClipPlane) return -1;
    return std::min({viewport.x, 1 - viewport.x, viewport.y, 1 - viewport.y});
}

class TrackInViewTest : public ::testing::TestWithParam<game::LevelData> {
protected:
    void SetUp() override {
        engine::Application::Reset();
        game::app_test::ForgetStartupState();
    }
    void TearDown() override {
        engine::Application::Reset();
        game::app_test::ForgetStartupState();
        engine::LayerTable::SetActive(engine::LayerTable());
    }

    game::LaunchOptions ExpertRun(uint32_t level) const {
        game::LaunchOptions options;
        options.headless = true;
        options.fixedDeltaTime = 1.0 / 60.0;
        options.seed = 7;
        options.autoplay = game::BotProfile::Expert;
        options.startLevel = level;
        options.levels = 1;
        options.dataDir = data_.Path().string();
        options.logLevel = engine::LogLevel::Error;
        return options;
    }

    engine_test::TempDir data_;
};

TEST_P(TrackInViewTest, TheCameraShowsTheVehicleTheGroundBelowAndTheWayAhead) {
    const uint32_t id = GetParam().ID();
    game::GameRunner runner(ExpertRun(id));

    bool racing = false;
    bool won = false;
    int frames = 0;
    int framesOut = 0;
    float closest = 1;
    std::string firstMiss;
    game::GameLoop* followed = nullptr;
    while (runner.RunFrame()) {
        game::G* root = game::G::Instance();
        if (!followed && root && root->Game()) {
            followed = root->Game();
            followed->OnLaunch.Subscribe([&racing] { racing = true; });
            followed->OnComplete.Subscribe([&](game::EnumLevelResult result) {
                racing = false;
                won = result == game::EnumLevelResult::WIN;
            });
        }
        if (!racing) continue;
        const game::Level* level = followed->Session()->Level();
        ASSERT_NE(level, nullptr);
        const auto* vehicle = level->Player()->GetComponent<PlayerControl>();
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        ++frames;
        bool missed = false;
        for (const Sight& sight : PointsToSee(*vehicle)) {
            const float inside = InsideBy(*camera, sight.point);
            closest = std::min(closest, inside);
            if (inside >= 0 || missed) continue;
            missed = true;
            if (!firstMiss.empty()) continue;
            const Vector3 at = vehicle->transform().position();
            const Vector3 viewport = camera->WorldToViewportPoint(sight.point);
            std::ostringstream text;
            text << "frame " << frames << " of the race: " << sight.what << " (" << sight.point.x << ", "
                 << sight.point.y << ") is at viewport (" << viewport.x << ", " << viewport.y << ", " << viewport.z
                 << "); the vehicle at (" << at.x << ", " << at.y << "), form "
                 << static_cast<int>(vehicle->Type());
            firstMiss = text.str();
        }
        if (missed) ++framesOut;
    }
    EXPECT_TRUE(won) << "the bot did not win level " << id;
    EXPECT_GT(frames, 0);
    EXPECT_EQ(framesOut, 0) << framesOut << " of " << frames << " frames lost sight; the first: " << firstMiss;
    RecordProperty("closest_to_the_edge", std::to_string(closest));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TrackInViewTest,
                         ::testing::ValuesIn(game::levels::ReadCatalogue(TRIFORM_TEST_ASSETS)),
                         [](const auto& level) { return "Level" + std::to_string(level.param.ID()); });

}  // namespace

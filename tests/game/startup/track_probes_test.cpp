// The looks below the vehicle that keep answers for later: each must answer as its own
// cast would, also when the ground changed after the answer was kept.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "startup/track_probes.h"
#include "vehicle/mine.h"
#include "util/ground_below.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

void ExpectSameGround(const std::optional<float>& found, const std::optional<float>& expected, const char* what) {
    ASSERT_EQ(found.has_value(), expected.has_value()) << what;
    if (found) {
        EXPECT_NEAR(*found, *expected, 1e-4f) << what;
    }
}

class TrackProbesTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = engine::LayerTable::Active();
        engine::LayerTable::SetActive(
            engine::LayerTable::FromFile(std::string(TRIFORM_TEST_ASSETS) + "/ProjectSettings/layers.json"));
        ground_ = engine::LayerMask::GetMask("Ground");
        road = Block("Road", {0, -0.5f, 0}, {20, 1, 4});
    }
    void TearDown() override { engine::LayerTable::SetActive(saved_); }

    GameObject* Block(const std::string& name, const Vector3& centre, const Vector3& size) {
        GameObject* block = GameObject::Create(name);
        block->SetLayer(engine::LayerMask::NameToLayer("Ground"));
        block->transform().SetPosition(centre);
        block->AddComponent<engine::BoxCollider>()->SetSize(size);
        return block;
    }

    // What one cast of its own finds from rise above at down to depth below it.
    std::optional<float> OwnCast(const Vector3& at, float rise, float depth) const {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(at + Vector3{0, rise, 0}, {0, -1, 0}, hit, rise + depth, ground_,
                                      engine::QueryTriggerInteraction::Ignore)) {
            return std::nullopt;
        }
        return hit.point.y;
    }
    std::optional<float> SharedLook(const Vector3& at, float rise, float depth) const {
        engine::RaycastHit hit;
        if (!RaycastDownFrom(at, rise, depth, ground_, hit)) return std::nullopt;
        EXPECT_NEAR(hit.distance, at.y + rise - hit.point.y, 1e-4f);
        return hit.point.y;
    }

    engine::Engine engine;
    GameObject* road = nullptr;

private:
    engine::LayerTable saved_;
    uint32_t ground_ = 0;
};

TEST_F(TrackProbesTest, LooksBelowOnePointInOneFrameAnswerAsTheirOwnCasts) {
    struct Look {
        const char* what;
        Vector3 at;
        float rise;
        float depth;
    };
    // Asked one after another in one frame, so the later ones are answered from the
    // first one's cast where they can be.
    const Look looks[] = {
        {"the bot's look for the road", {2, 0.4f, 0}, 1.5f, 60},
        {"the camera's look, from lower", {2, 0.4f, 0}, 1, 60},
        {"the car's short look", {2, 0.4f, 0}, 0, 2},
        {"too short to reach the road", {2, 0.4f, 0}, 0, 0.3f},
        {"from inside the road", {2, -0.2f, 0}, 0, 2},
        {"sunk in, from just above it", {2, -0.2f, 0}, 1, 2},
        {"over the road's end, nothing below", {15, 0.4f, 0}, 1.5f, 60},
    };
    for (const Look& look : looks) {
        ExpectSameGround(SharedLook(look.at, look.rise, look.depth), OwnCast(look.at, look.rise, look.depth), look.what);
    }
}

TEST_F(TrackProbesTest, GroundPlacedOverTheRoadAfterALookIsSeenByTheNext) {
    const Vector3 vehicle{2, 3, 0};
    ExpectSameGround(SharedLook(vehicle, 1.5f, 60), 0.0f, "the road");
    engine.RunFrames(1, 0.02);
    ExpectSameGround(SharedLook(vehicle, 1.5f, 60), 0.0f, "the road, a frame later");
    // A block laid under the vehicle on the road, later in the same frame, then in the
    // next, and then moved off again.
    const engine::Ref<GameObject> step = Block("Step", {2, 1, 0}, {2, 2, 4});
    ExpectSameGround(SharedLook(vehicle, 1, 60), 2.0f, "the block on the road");
    engine.RunFrames(1, 0.02);
    ExpectSameGround(SharedLook(vehicle, 1, 60), 2.0f, "the block on the road, a frame later");
    step->transform().SetPosition({2, 1, 30});
    engine.RunFrames(1, 0.02);
    ExpectSameGround(SharedLook(vehicle, 1, 60), 0.0f, "the road once the block has gone");
    // A thin plate floating over the road, in a frame of its own.
    engine.RunFrames(1, 0.02);
    Block("Plate", {2, 1.5f, 0}, {1, 0.1f, 1});
    engine.RunFrames(1, 0.02);
    ExpectSameGround(SharedLook(vehicle, 1, 60), 1.55f, "the plate over the road");
}

TEST_F(TrackProbesTest, AFlatTopFoundOnceAnswersLaterOnlyWhileItsBoxIsThereAsItWas) {
    // Each change leaves no ground under the point looked at; a look along the road that
    // still trusted the top it found earlier would say there is.
    struct Change {
        const char* what;
        std::function<void(GameObject&)> apply;
    };
    const Change changes[] = {
        {"destroyed", [](GameObject& block) { GameObject::Destroy(&block); }},
        {"moved on", [](GameObject& block) { block.transform().SetPosition({40, -0.5f, 0}); }},
        {"lowered out of reach", [](GameObject& block) { block.transform().SetPosition({0, -10, 0}); }},
        {"collider off", [](GameObject& block) { block.GetComponent<engine::BoxCollider>()->SetEnabled(false); }},
        {"switched off", [](GameObject& block) { block.SetActive(false); }},
        {"on another layer", [](GameObject& block) { block.SetLayer(engine::LayerMask::NameToLayer("Default")); }},
    };
    for (const Change& change : changes) {
        const engine::Ref<GameObject> block = Block(std::string("Block ") + change.what, {0, -0.5f, 10}, {20, 1, 4});
        ASSERT_TRUE(GroundAlong(1, 10, 3).Below(1)) << change.what;
        change.apply(*block);
        engine.RunFrames(1, 0.02);
        EXPECT_FALSE(GroundAlong(1, 10, 3).Below(2)) << change.what;
        if (block) GameObject::Destroy(block);
        engine.RunFrames(1, 0.02);
    }
}

TEST_F(TrackProbesTest, AFlatTopFoundOnceAnswersOnlyLooksThatReachIt) {
    ASSERT_TRUE(GroundAlong(1, 0, 3).Below(1));
    // From below the top, or not reaching down to it, the road cannot answer.
    EXPECT_EQ(GroundAlong(-0.2f, 0, 0.1f).Below(2), OwnCast({2, -0.2f, 0}, 0, 0.1f).has_value());
    EXPECT_FALSE(GroundAlong(1, 0, 0.5f).Below(2));
    // Outside its edges, along or across the road, another cast is needed.
    EXPECT_FALSE(GroundAlong(1, 0, 3).Below(11));
    EXPECT_FALSE(GroundAlong(1, 3, 3).Below(2));
    // A look that does reach it is answered, and true.
    EXPECT_TRUE(GroundAlong(2, 0, 2.5f).Below(-5));
}

TEST_F(TrackProbesTest, ALookForDangersFindsWhatHurtsAndPassesCoinsAlsoWhenPlacedAfterAnEarlierLook) {
    const auto place = [](const std::string& name, const Vector3& at, const char* layer) {
        GameObject* thing = GameObject::Create(name);
        thing->SetLayer(engine::LayerMask::NameToLayer(layer));
        thing->transform().SetPosition(at);
        auto* volume = thing->AddComponent<engine::SphereCollider>();
        volume->SetRadius(0.5f);
        volume->SetIsTrigger(true);
        return thing;
    };
    const Vector3 from{0, 0.5f, 0};
    const auto nearestX = [&] {
        const auto found = DangerAhead(from, 10, 0.6f);
        return found ? std::optional<float>(found->x) : std::nullopt;
    };
    // Coins lie on "Default" like mines: they are no danger.
    place("Coin", {3, 0.5f, 0}, "Default");
    EXPECT_EQ(nearestX(), std::nullopt);
    // A mine whose volume hangs under its object, placed after that look.
    GameObject* mine = GameObject::Create("Mine");
    mine->transform().SetPosition({8, 0.5f, 0});
    mine->AddComponent<Mine>();
    place("Mine Volume", {8, 0.5f, 0}, "Default")->transform().SetParent(&mine->transform());
    ASSERT_TRUE(nearestX().has_value());
    EXPECT_NEAR(*nearestX(), 7.5f, 0.05f);  // where the sweep meets its volume
    // A damaging volume nearer still.
    place("Spikes", {5, 0.5f, 0}, "Enemies");
    ASSERT_TRUE(nearestX().has_value());
    EXPECT_NEAR(*nearestX(), 4.5f, 0.05f);
    // Both gone: nothing ahead again.
    GameObject::Destroy(mine);
    GameObject::Destroy(GameObject::Find("Spikes"));
    engine.RunFrames(1, 0.02);
    EXPECT_EQ(nearestX(), std::nullopt);
}

}  // namespace
}  // namespace game

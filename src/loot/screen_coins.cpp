/*
 * Creates a cluster of coins in front of the main camera and later releases them towards the
 * counter. Init must come before MoveCoins, which works on the coins Init stored. Disabling the
 * component destroys those still alive, even in the middle of a release.
 */
#include "loot/screen_coins.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "util/inside_unit_sphere.h"
#include "util/assets.h"
#include "util/game_object_extensions.h"

namespace game {

void ScreenCoins::Init(int count) { _coins = CreateCoins(count); }

std::vector<engine::Ref<LootCoin>> ScreenCoins::CreateCoins(int count) {
    const engine::GameObject& coin = *Assets::Load<engine::GameObject>(COIN_PATH);
    engine::Camera* camera = engine::Camera::main();
    const int fx = engine::LayerMask::NameToLayer("fx");
    std::vector<engine::Ref<LootCoin>> coins;
    for (int i = 0; i < count; ++i) {
        // As children of the camera the coins keep their place on screen while it moves; without a
        // camera they are created with no parent.
        engine::GameObject* instance =
            engine::GameObject::Instantiate(coin, camera ? &camera->transform() : nullptr);
        // A project without an "fx" layer gives a negative index, and the coins then keep the
        // prefab's layer.
        if (fx >= 0) SetLayerRecursive(*instance, fx);
        auto* loot = instance->GetComponent<LootCoin>();
        if (loot) {
            loot->Init(LootCoin::MoveTarget::COUNTER, false, false, 0, false);
            coins.emplace_back(loot);
        }
        // All coins start at one point 4 units ahead and spread out within a radius of 1 in half a
        // second. The random z is dropped, so the depth stays 4.
        instance->transform().SetLocalPosition({0, 0, 4});
        const engine::Vector3 spread = InsideUnitSphere();
        engine::Tweens::LocalMove(instance->transform(), {spread.x, spread.y, 4}, 0.5f).SetEase(engine::Ease::OutCubic);
    }
    return coins;
}

engine::Routine ScreenCoins::MoveCoins() {
    // Works on a copy, because OnDisable can clear _coins while this routine is suspended between
    // frames. The Refs in the copy then test as empty and those coins are skipped.
    const std::vector<engine::Ref<LootCoin>> coins = _coins;
    for (const auto& coin : coins) {
        if (coin) coin->Move();
        const int frames = engine::Random::Range(1, 5);
        for (int f = 0; f < frames; ++f) co_await engine::NextFrame{};
    }
}

void ScreenCoins::OnDisable() {
    for (const auto& coin : _coins) {
        if (coin) engine::GameObject::Destroy(coin->gameObject());
    }
    _coins.clear();
}

void ScreenCoins::RegisterFields() {
    engine::ComponentRegistry::Register<ScreenCoins>("ScreenCoins");
}

}  // namespace game

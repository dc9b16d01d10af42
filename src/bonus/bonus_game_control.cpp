/*
 * Steers the bonus vehicle sideways by splitting the work between two updates. Update() turns the
 * pointer or the keys into a wanted world x, targetX_, and FixedUpdate() moves the object towards
 * it at no more than speed. targetX_ is the only value that passes between them, so input may jump
 * while the movement stays even.
 */
#include "bonus/bonus_game_control.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/templates/component_registry.h"

namespace game {
namespace {

// The share of the screen's width at either side that the keys never steer into.
constexpr float kSteerScreenMargin = 0.06f;

}  // namespace

// Starts the target at the vehicle's own x, so that it stays put until there is input instead of
// setting off towards x = 0.
void BonusGameControl::OnEnable() {
    targetX_ = transform().position().x;
}

void BonusGameControl::Update() {
    const engine::InputState& input = engine::Input::Current();
    const engine::Camera* camera = engine::Camera::main();
    const DragGesture::Frame drag = gesture_.Read({}, 1);
    // The vehicle's distance from the camera, needed to turn a flat screen point back into a world
    // point at the vehicle's depth.
    const float depth = camera ? camera->WorldToScreenPoint(transform().position()).z : 0;
    if (drag.held && camera) targetX_ = camera->ScreenToWorldPoint({drag.position.x, drag.position.y, depth}).x;
    const bool left = input.GetKey(engine::KeyCode::LeftArrow) || input.GetKey(engine::KeyCode::A);
    const bool right = input.GetKey(engine::KeyCode::RightArrow) || input.GetKey(engine::KeyCode::D);
    // Both directions held cancel out. Coming after the drag, a single held direction overrides
    // the pointer.
    if (left != right) {
        // Twice a frame's travel keeps the target ahead of the vehicle while the key is down: at
        // speed 12 and a 0.02 s frame it lies 0.48 ahead, while a 0.02 s physics step covers 0.24.
        // On release the vehicle coasts only to that last target.
        const float keyReach = speed * engine::Time::deltaTime() * 2;
        targetX_ = transform().position().x + (left ? -keyReach : keyReach);
        if (camera) {
            targetX_ = std::clamp(targetX_, camera->ViewportToWorldPoint({kSteerScreenMargin, 0.5f, depth}).x,
                                  camera->ViewportToWorldPoint({1 - kSteerScreenMargin, 0.5f, depth}).x);
        }
    }
    // Applied last, so it bounds drag and keys alike. minX must not exceed maxX, as std::clamp
    // requires.
    targetX_ = std::clamp(targetX_, minX, maxX);
}

void BonusGameControl::FixedUpdate() {
    engine::Vector3 position = transform().position();
    position = engine::MoveTowards(position, {targetX_, position.y, position.z}, speed * engine::Time::fixedDeltaTime());
    transform().SetPosition(position);
}

void BonusGameControl::RegisterFields() {
    engine::ComponentRegistry::Register<BonusGameControl>("BonusGameControl")
        .Field("speed", &BonusGameControl::speed)
        .Field("minX", &BonusGameControl::minX)
        .Field("maxX", &BonusGameControl::maxX);
}

}  // namespace game

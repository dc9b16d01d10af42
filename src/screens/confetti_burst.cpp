/*
 * Creates the paper pieces in Awake and moves them in Update until they have shrunk to nothing.
 * Direction, speed and tumble are computed from a piece's index and kept in pieces_; all pieces
 * share one age.
 */
#include "screens/confetti_burst.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/templates/component_registry.h"

namespace game {
namespace {

constexpr float kGoldenAngle = 2.39996323f;  // radians: successive pieces never line up
constexpr float kShrinkShare = 0.25f;       // of the lifetime, at its end

// The fractional part of i times an irrational step: an even spread over 0..1.
float Spread(int i, float step) {
    // For i = 2 and a step of 0.618034 the value is 1.236068 and the result 0.236068.
    const float value = static_cast<float>(i) * step;
    return value - std::floor(value);
}

}  // namespace

void ConfettiBurst::Awake() {
    // The default 6 colours with 3 pieces each make 18. Without colours the count is 0, so the
    // modulo in the loop never divides by zero.
    const int count = countPerColour * static_cast<int>(colours.size());
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Confetti " + std::to_string(i), &transform());
        auto* paper = object->AddComponent<engine::MeshRenderer>();
        paper->shape = engine::MeshShape::Box;
        paper->size = {size, size * 0.6f, size * 0.05f};
        paper->color = colours[static_cast<size_t>(i) % colours.size()];
        paper->lit = false;
        paper->receiveShadows = false;

        // Thrown all round, a little towards the viewer or away, some harder than others.
        const float angle = kGoldenAngle * static_cast<float>(i);
        const float throwSpeed = speed * (0.55f + 0.45f * Spread(i, 0.618034f));
        const engine::Vector3 direction =
            glm::normalize(engine::Vector3{std::cos(angle), std::sin(angle), 0.4f * (Spread(i, 0.414214f) - 0.5f)});
        const float tilt = kGoldenAngle * 1.7f * static_cast<float>(i);
        const engine::Vector3 axis = glm::normalize(engine::Vector3{std::cos(tilt), std::sin(tilt), 0.5f});
        // Between half and full spin, 270 to 540 degrees a second by default, with odd pieces
        // turning the other way.
        const float turn = spin * (0.5f + 0.5f * Spread(i, 0.732051f)) * (i % 2 == 0 ? 1.0f : -1.0f);
        object->transform().SetLocalRotation(glm::angleAxis(angle, axis));
        pieces_.push_back({object, direction * throwSpeed, axis, turn});
    }
}

void ConfettiBurst::Update() {
    const float dt = engine::Time::deltaTime();
    age_ += dt;
    const float left = lifetime - age_;
    // Full size until the last quarter of the lifetime. With 1.8 seconds the shrinking starts at
    // 1.35, and at 1.575 the scale is 0.5; the clamp holds it at 0 afterwards.
    const float scale = std::clamp(left / (lifetime * kShrinkShare), 0.0f, 1.0f);
    for (Piece& piece : pieces_) {
        if (!piece.object) continue;
        piece.velocity.y -= gravity * dt;
        // The cap matters on a long frame: drag 3 over 0.5 seconds gives 1.5, which would throw
        // the piece backwards, while 1 just stops it.
        piece.velocity -= piece.velocity * std::min(1.0f, drag * dt);
        engine::Transform& at = piece.object->transform();
        at.SetLocalPosition(at.localPosition() + piece.velocity * dt);
        // Multiplied from the left, so the piece turns about an axis fixed in the parent's space.
        at.SetLocalRotation(glm::angleAxis(glm::radians(piece.turnSpeed * dt), piece.axis) * at.localRotation());
        at.SetLocalScale({scale, scale, scale});
    }
}

void ConfettiBurst::RegisterFields() {
    engine::ComponentRegistry::Register<ConfettiBurst>("ConfettiBurst")
        .Field("colours", &ConfettiBurst::colours)
        .Field("countPerColour", &ConfettiBurst::countPerColour)
        .Field("speed", &ConfettiBurst::speed)
        .Field("size", &ConfettiBurst::size)
        .Field("lifetime", &ConfettiBurst::lifetime)
        .Field("gravity", &ConfettiBurst::gravity)
        .Field("drag", &ConfettiBurst::drag)
        .Field("spin", &ConfettiBurst::spin);
}

}  // namespace game

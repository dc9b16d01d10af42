/*
 * Sets an opponent moving along its path and changes its look on the way. Start hands the authored
 * speed to the PathFollower, and car, plane and drill all go through SwitchForm, which keeps puff,
 * trails and models in step. CraterSpawn is independent of the current form.
 */
#include "opponents/police.h"

#include <stdexcept>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace game {
namespace {

constexpr int kCar = 0;
constexpr int kPlane = 1;
constexpr int kDrill = 2;
constexpr int kFormCount = 3;

}  // namespace

void Police::Start() {
    follower = GetComponent<engine::PathFollower>();
    if (!follower) throw engine::NullReferenceException("The opponent has no PathFollower.");
    // The speed is copied once, so a later change to the speed field does not reach the follower.
    follower->followSpeed = speed;
}

void Police::car() { SwitchForm(kCar, true, false); }

void Police::plane() { SwitchForm(kPlane, false, true); }

void Police::drill() { SwitchForm(kDrill, false, false); }

void Police::SwitchForm(int form, bool carTrails, bool planeTrails) {
    // Checked before the puff and the trails, so a short canvas list throws with nothing changed
    // yet.
    if (static_cast<int>(canvas.size()) < kFormCount) {
        throw std::out_of_range("canvas: the opponent needs its three form models, has " +
                                std::to_string(canvas.size()));
    }
    PlayPoof();
    for (auto& trail : carTrail) trail->emitting = carTrails;
    for (auto& trail : planeTrail) trail->emitting = planeTrails;
    // For plane() the form is 1: model 1 goes on, then models 0 and 2 go off. Entries past index 2
    // are left alone.
    canvas[static_cast<size_t>(form)]->SetActive(true);
    for (int other = 0; other < kFormCount; ++other) {
        if (other != form) canvas[static_cast<size_t>(other)]->SetActive(false);
    }
}

void Police::CraterSpawn(float rotZ) {
    if (!_crater) throw engine::NullReferenceException("The opponent has no crater template.");
    engine::GameObject::Instantiate(*_crater, transform().position(), engine::EulerDegrees(0, 0, rotZ));
}

void Police::PlayPoof() {
    if (!_poof) return;  // an opponent may be authored without the effect
    engine::GameObject* puff =
        engine::GameObject::Instantiate(*_poof->gameObject(), transform().position(), engine::kIdentityRotation);
    // The component is fetched from the new copy, because _poof itself is only the template.
    puff->GetComponent<engine::ParticleSystem>()->Play();
}

void Police::RegisterFields() {
    engine::ComponentRegistry::Register<Police>("Police")
        .Field("canvas", &Police::canvas)
        .Field("carTrail", &Police::carTrail)
        .Field("planeTrail", &Police::planeTrail)
        .Field("_crater", &Police::_crater)
        .Field("_poof", &Police::_poof)
        .Field("speed", &Police::speed);
}

}  // namespace game

/*
 * Handles two kinds of contact: the vehicle's, which starts its bonus run through Control::set2,
 * and a cow's, which starts a capture. The cow is given the beam and moves itself through
 * CowAnimations, while Update stretches the beam to it each frame. When the cow is gone, Update
 * hides the beam and clears `capture`, which until then keeps the UFO to one cow at a time.
 */
#include "bonus/ufo.h"

#include "bonus/bonus_layers.h"
#include "bonus/control.h"
#include "bonus/cow_animations.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"
#include "util/vehicle_layers.h"

namespace game {

void Ufo::Start() {
    engine::Transform* up = transform().parent();
    parent = up ? up->gameObject() : nullptr;
}

void Ufo::OnTriggerEnter(engine::Collider& other) {
    // `start` is set only after a Control was found, so a contact without one leaves the next free
    // to start the run.
    if (start || !IsVehicleLayer(other.gameObject()->layer())) return;
    auto* control = other.gameObject()->GetComponentInParent<Control>();
    if (!control) return;
    control->set2();
    start = true;
}

void Ufo::OnTriggerStay(engine::Collider& other) {
    engine::GameObject* cow = other.gameObject();
    if (capture || cow->layer() != BONUS_COW_LAYER) return;
    const engine::Vector3 at = cow->transform().position();
    const engine::Vector3 ufo = transform().position();
    // Only a cow further right and lower is taken: for a UFO at (10, 5), one at (12, 0) passes and
    // one at (9, 0) does not.
    if (at.x <= ufo.x || at.y >= ufo.y) return;
    auto* animations = cow->GetComponentInParent<CowAnimations>();
    if (!animations) return;
    animations->SetAnim(bullet.Get());
    // Keeps the object carrying CowAnimations, not the collider's, because that is the one whose
    // destruction ends the capture.
    capteruCow = animations->gameObject();
    ReachBeamTo(*capteruCow);
    capture = true;
}

void Ufo::Update() {
    if (!capture) return;
    // The reference may already be empty or the cow only marked for destruction; both count as
    // gone.
    if (capteruCow && !capteruCow->destroyPending()) {
        ReachBeamTo(*capteruCow);
    } else {
        capture = false;
        if (bullet) bullet->SetActive(false);
    }
}

// The beam is a column of height 2 hanging from the UFO: scaled by half the drop it
// ends at the cow.
void Ufo::ReachBeamTo(const engine::GameObject& cow) {
    if (!bullet) return;
    bullet->SetActive(true);
    const float drop = transform().position().y - cow.transform().position().y;
    engine::Transform& beam = bullet->transform();
    const engine::Vector3 scale = beam.localScale();
    // The column is placed by its centre: a drop of 6 gives scale 3, so height 6, and a centre 3
    // below the UFO, which puts the top at the UFO and the foot at the cow.
    beam.SetLocalScale({scale.x, drop * 0.5f, scale.z});
    beam.SetLocalPosition({0, -drop * 0.5f, 0});
}

void Ufo::RegisterFields() {
    engine::ComponentRegistry::Register<Ufo>("Ufo").Field("bullet", &Ufo::bullet).Field("rot", &Ufo::rot);
}

}  // namespace game

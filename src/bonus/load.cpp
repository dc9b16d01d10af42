#include "bonus/load.h"

#include "bonus/legacy_follow_camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/templates/component_registry.h"

namespace game {

// The vehicle's colliders sit on its model parts, so the object holding them is looked
// up the parents for the one named "Player".
void Load::OnTriggerEnter(engine::Collider& other) {
    bool isPlayer = false;
    for (engine::Transform* at = &other.gameObject()->transform(); at && !isPlayer; at = at->parent()) {
        isPlayer = at->gameObject()->name() == "Player";
    }
    if (!isPlayer) return;
    if (ui) ui->SetActive(true);
    if (engine::Camera* camera = engine::Camera::main()) {
        if (auto* follow = camera->GetComponent<LegacyFollowCamera>()) follow->pause = true;
    }
}

void Load::RegisterFields() {
    engine::ComponentRegistry::Register<Load>("Load").Field("ui", &Load::ui).Field("sceneNumber", &Load::sceneNumber);
}

}  // namespace game

#include "ui/anchor_to_target.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "ui/canvas_extensions.h"

namespace game {

void AnchorToTarget::LateUpdate() {
    if (!Target) return;
    transform().SetLocalPosition(
        WorldToCanvasPosition(WindowsCanvas(), Target->transform().position() + engine::Vector3{0, YOffset, 0}));
}

void AnchorToTarget::RegisterFields() {
    engine::ComponentRegistry::Register<AnchorToTarget>("AnchorToTarget")
        .Field("Target", &AnchorToTarget::Target)
        .Field("YOffset", &AnchorToTarget::YOffset);
}

}  // namespace game

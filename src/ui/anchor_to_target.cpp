#include "ui/anchor_to_target.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "ui/canvas_extensions.h"

namespace game {

void AnchorToTarget::LateUpdate() {
    if (!Target) return;
    const engine::Vector3 place =
        WorldToCanvasPosition(WindowsCanvas(), Target->transform().position() + engine::Vector3{0, YOffset, 0});
    // A write of the same place would still count as a move for everything watching it.
    if (transform().localPosition() != place) transform().SetLocalPosition(place);
}

void AnchorToTarget::RegisterFields() {
    engine::ComponentRegistry::Register<AnchorToTarget>("AnchorToTarget")
        .Field("Target", &AnchorToTarget::Target)
        .Field("YOffset", &AnchorToTarget::YOffset);
}

}  // namespace game

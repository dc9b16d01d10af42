#include "ui/anchor_to_target.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "ui/canvas_extensions.h"

namespace game {

void AnchorToTarget::LateUpdate() {
    if (!Target) return;
    const engine::Canvas* canvas = engine::Canvas::RootOf(*gameObject());
    if (!canvas) throw engine::NullReferenceException("AnchorToTarget must lie on a canvas.");
    transform().SetLocalPosition(
        WorldToCanvasPosition(*canvas, Target->transform().position() + engine::Vector3{0, YOffset, 0}));
}

}  // namespace game

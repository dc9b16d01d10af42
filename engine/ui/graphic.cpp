/*
 * Looks up a graphic's rectangle and its root canvas on each call; without a game object, canvas()
 * gives null.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject() ? Canvas::RootOf(*gameObject()) : nullptr; }

}  // namespace engine

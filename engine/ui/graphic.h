#pragma once
// Something a canvas draws: a colour, whether it takes pointer events (a raycast
// target), and the triangles it adds to the draw list. A selectable's colour transition
// tints it on top of its own colour.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/ui/draw_list.h"

namespace engine {

class Canvas;
class RectTransform;
template <class T>
class ComponentRegistration;

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    const Color& tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    RectTransform* rectTransform() const;
    // The root canvas drawing this graphic, or null.
    Canvas* canvas() const;

    // The fields every graphic type has in templates.
    template <class T>
    static ComponentRegistration<T>& RegisterSharedFields(ComponentRegistration<T>& registration) {
        return registration.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
    }

    // Adds the graphic's triangles for its rectangle (in local space).
    virtual void Populate(UiGeometry& out, const Rect& rect) const = 0;
    // Whether a point in local space hits the graphic; the rectangle by default.
    virtual bool HitTest(Vector2 local, const Rect& rect) const { return rect.Contains(local); }

protected:
    Color color_;
    bool raycastTarget_ = true;
    Color tint_;
};

}  // namespace engine

/*
 * Wires the UI toolkit into the engine at start-up: four decoders turn resource contents into
 * objects, and each component class registers its own fields. RegisterUiComponents only sets the
 * order; the field lists live in the RegisterFields methods, so a new component needs its call
 * added here.
 */
#include "engine/ui/ui_components.h"

#include <memory>
#include <string>

#include "engine/resources/resources.h"
#include "engine/ui/animator.h"
#include "engine/ui/animator_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/internal/png_sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_shapes.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

void RegisterDecoders() {
    // The stated return type lets each decoder hand its own class back as an Object.
    Resources::RegisterDecoder(".png", [](const std::string& name, const std::string& bytes) -> std::unique_ptr<Object> {
        return DecodePngSprite(name, bytes);
    });
    // The suffix has two parts, which keeps shape descriptions apart from the .controller.json
    // files below.
    Resources::RegisterDecoder(".shape.json", [](const std::string& name, const std::string& text) -> std::unique_ptr<Object> {
        return MakeShapeSprite(name, text);
    });
    Resources::RegisterDecoder(".ttf", [](const std::string& name, const std::string& bytes) -> std::unique_ptr<Object> {
        return std::make_unique<Font>(name, bytes);
    });
    Resources::RegisterDecoder(".controller.json",
                               [](const std::string& name, const std::string& text) -> std::unique_ptr<Object> {
                                   return AnimatorController::FromJson(name, text);
                               });
}

}  // namespace

void RegisterUiComponents() {
    // Text::RegisterFields names its wrap modes itself but not its anchors, so their names are
    // registered here, ahead of the components.
    RegisterTextAnchorNames();
    RegisterDecoders();
    RectTransform::RegisterFields();
    Canvas::RegisterFields();
    CanvasGroup::RegisterFields();
    RectMask2D::RegisterFields();
    Image::RegisterFields();
    RawImage::RegisterFields();
    Text::RegisterFields();
    Button::RegisterFields();
    Toggle::RegisterFields();
    Slider::RegisterFields();
    Dropdown::RegisterFields();
    Animator::RegisterFields();
}

}  // namespace engine

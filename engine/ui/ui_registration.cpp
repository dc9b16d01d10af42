/*
 * Describes the UI toolkit to the template and resource systems in one place. RegisterUiComponents
 * first registers enumerator names and resource decoders, then ties each component's template
 * field names to its data members through member pointers. Two local lambdas add the fields that
 * graphics and selectables share, so a derived component lists only its own. The quoted names are
 * what templates spell, so changing one breaks the templates that use it, while renaming a member
 * does not.
 */
#include "engine/ui/ui_registration.h"

#include <memory>
#include <string>

#include "engine/resources/resources.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/animator.h"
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
#include "engine/ui/toggle.h"

namespace engine {
namespace {

// Each list pairs a template spelling with an enumerator. An enumerator added to one of these
// types has no name in templates until it is listed here too.
void RegisterEnums() {
    ComponentRegistry::RegisterEnum<RenderMode>(
        {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
    ComponentRegistry::RegisterEnum<ScaleMode>(
        {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    ComponentRegistry::RegisterEnum<ImageType>(
        {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    ComponentRegistry::RegisterEnum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                                                 {"Vertical", FillMethod::Vertical},
                                                 {"Radial90", FillMethod::Radial90},
                                                 {"Radial180", FillMethod::Radial180},
                                                 {"Radial360", FillMethod::Radial360}});
    // The order of this list is free, but LayOutText reads the enumerators' numeric order as rows
    // of three.
    ComponentRegistry::RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                                 {"UpperCenter", TextAnchor::UpperCenter},
                                                 {"UpperRight", TextAnchor::UpperRight},
                                                 {"MiddleLeft", TextAnchor::MiddleLeft},
                                                 {"MiddleCenter", TextAnchor::MiddleCenter},
                                                 {"MiddleRight", TextAnchor::MiddleRight},
                                                 {"LowerLeft", TextAnchor::LowerLeft},
                                                 {"LowerCenter", TextAnchor::LowerCenter},
                                                 {"LowerRight", TextAnchor::LowerRight}});
    ComponentRegistry::RegisterEnum<HorizontalWrapMode>(
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    ComponentRegistry::RegisterEnum<VerticalWrapMode>(
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    ComponentRegistry::RegisterEnum<SliderDirection>({{"LeftToRight", SliderDirection::LeftToRight},
                                                      {"RightToLeft", SliderDirection::RightToLeft},
                                                      {"BottomToTop", SliderDirection::BottomToTop},
                                                      {"TopToBottom", SliderDirection::TopToBottom}});
}

void RegisterDecoders() {
    // The stated return type converts each result to a pointer to Object, so decoders for
    // different classes share one signature.
    Resources::RegisterDecoder(".png", [](const std::string& name, const std::string& bytes) -> std::unique_ptr<Object> {
        return DecodePngSprite(name, bytes);
    });
    // A bad description makes MakeShapeSprite throw std::invalid_argument, which passes through
    // this lambda to its caller.
    Resources::RegisterDecoder(".shape.json", [](const std::string& name, const std::string& text) -> std::unique_ptr<Object> {
        return MakeShapeSprite(name, text);
    });
    // bytes is a std::string used as a raw buffer: its length is stored, so zero bytes inside a
    // font file do not cut it short.
    Resources::RegisterDecoder(".ttf", [](const std::string& name, const std::string& bytes) -> std::unique_ptr<Object> {
        return std::make_unique<Font>(name, bytes);
    });
    // The full two-part suffix matters: a plain ".json" would not tell an animator controller from
    // a shape.
    Resources::RegisterDecoder(".controller.json",
                               [](const std::string& name, const std::string& text) -> std::unique_ptr<Object> {
                                   return AnimatorController::FromJson(name, text);
                               });
}

}  // namespace

void RegisterUiComponents() {
    RegisterEnums();
    RegisterDecoders();

    // Shared fields of the base classes (lambdas, so they share this function's access).
    auto GraphicFields = [](auto& r) -> auto& {
        // Pointers to Graphic members also fit classes derived from it, so one lambda serves
        // Image, RawImage and Text. It takes the builder by non-const reference, which is why
        // callers name a local first, and returns a reference so that the chain can go on.
        return r.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
    };
    auto SelectableFields = [](auto& r) -> auto& {
        // Serves Button, Toggle, Slider and Dropdown in the same way, so a field added here
        // becomes settable on all four.
        return r.Field("interactable", &Selectable::interactable_)
            .Field("targetGraphic", &Selectable::targetGraphic_)
            .Field("normalColor", &Selectable::normalColor_)
            .Field("highlightedColor", &Selectable::highlightedColor_)
            .Field("pressedColor", &Selectable::pressedColor_)
            .Field("disabledColor", &Selectable::disabledColor_)
            .Field("colorMultiplier", &Selectable::colorMultiplier_)
            .Field("fadeDuration", &Selectable::fadeDuration_);
    };

    ComponentRegistry::Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
    // Some template names differ from the members: uiScaleMode sets scaleMode_, matchWidthOrHeight
    // sets match_ and scaleFactor sets constantScaleFactor_.
    ComponentRegistry::Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode_)
        .Field("worldCamera", &Canvas::worldCamera_)
        .Field("planeDistance", &Canvas::planeDistance_)
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("uiScaleMode", &Canvas::scaleMode_)
        .Field("referenceResolution", &Canvas::referenceResolution_)
        .Field("matchWidthOrHeight", &Canvas::match_)
        .Field("scaleFactor", &Canvas::constantScaleFactor_);
    // interactable here is the group's own member, separate from the Selectable field of the same
    // name.
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
    // Registered without fields: a template can name the component but has nothing to set on it
    // here.
    ComponentRegistry::Register<RectMask2D>("RectMask2D");

    auto image = ComponentRegistry::Register<Image>("Image");
    // Here too names differ: imageType sets type_, and pixelsPerUnitMultiplier sets
    // pixelsPerUnit_.
    GraphicFields(image)
        .Field("sprite", &Image::sprite_)
        .Field("imageType", &Image::type_)
        .Field("fillCenter", &Image::fillCenter_)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnit_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillClockwise", &Image::fillClockwise_);
    auto raw = ComponentRegistry::Register<RawImage>("RawImage");
    GraphicFields(raw).Field("texture", &RawImage::texture_);
    auto text = ComponentRegistry::Register<Text>("Text");
    // Text::Layout compares its inputs on each call, so a value written straight into these
    // members needs no separate cache reset.
    GraphicFields(text)
        .Field("text", &Text::text_)
        .Field("font", &Text::font_)
        .Field("fontSize", &Text::fontSize_)
        .Field("alignment", &Text::alignment_)
        .Field("horizontalOverflow", &Text::horizontalOverflow_)
        .Field("verticalOverflow", &Text::verticalOverflow_)
        .Field("lineSpacing", &Text::lineSpacing_);

    auto button = ComponentRegistry::Register<Button>("Button");
    // Button adds no fields of its own, so the returned builder is not used.
    SelectableFields(button);
    auto toggle = ComponentRegistry::Register<Toggle>("Toggle");
    // Both members live in ToggleFields, which Toggle's copy constructor copies as a whole. A new
    // template field belongs there too; placed in Toggle itself, it would start at its default in
    // a copy unless that constructor also named it.
    SelectableFields(toggle).Field("isOn", &Toggle::isOn_).Field("graphic", &Toggle::graphic_);
    auto slider = ComponentRegistry::Register<Slider>("Slider");
    SelectableFields(slider)
        .Field("fillRect", &Slider::fillRect_)
        .Field("handleRect", &Slider::handleRect_)
        .Field("direction", &Slider::direction_)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_);
    auto dropdown = ComponentRegistry::Register<Dropdown>("Dropdown");
    // The bare word template is a C++ keyword but works as a quoted field name; the member carries
    // an underscore.
    SelectableFields(dropdown)
        .Field("template", &Dropdown::template_)
        .Field("captionText", &Dropdown::captionText_)
        .Field("captionImage", &Dropdown::captionImage_)
        .Field("itemText", &Dropdown::itemText_)
        .Field("itemImage", &Dropdown::itemImage_)
        .Field("value", &Dropdown::value_);
    // No shared fields are added for Animator, so the chain runs directly on what Register
    // returns, without a named local.
    ComponentRegistry::Register<Animator>("Animator")
        .Field("controller", &Animator::controller_)
        .Field("speed", &Animator::speed_)
        .Field("unscaledTime", &Animator::unscaledTime_);
}

}  // namespace engine

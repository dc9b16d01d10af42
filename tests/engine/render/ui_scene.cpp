/*
 * Builds small UI scenes from game objects and redraws them in software, so tests can compare the
 * renderer's picture with a second one. A scene starts with a canvas of one unit per pixel;
 * images, labels and masks are components on boxes placed under it or under another box. Helpers
 * that return a component give the parent for further boxes. The rasterizer reads the current UI
 * system's draw lists, so a frame has to run first.
 */
#include "ui_scene.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/software_rasterizer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace rendertest {

engine::Component& MakePixelCanvas() {
    engine::Font::SetDefaultFile(std::string(TRIFORM_TEST_ASSETS) + "/Fonts/DejaVuSans.ttf");
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    canvas->SetUiScaleMode(engine::ScaleMode::ConstantPixelSize);
    canvas->SetConstantScaleFactor(1);
    return *canvas;
}

engine::Component& MakeBox(engine::Component& parent, const std::string& name, Box box) {
    auto* object = engine::GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    // With anchors and pivot at zero, the size delta is the full size and the position runs from
    // the parent's lower left corner to the box's own: {8, 8, 24, 32} covers x 8 to 31.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({box.width, box.height});
    rect->SetAnchoredPosition({box.x, box.y});
    return *rect;
}

engine::Component& MakeRawImage(engine::Component& parent, Box box, engine::UiTexture& texture, engine::Color color) {
    engine::Component& rect = MakeBox(parent, "Image", box);
    auto* image = rect.gameObject()->AddComponent<engine::RawImage>();
    // Passes a pointer: the caller keeps the texture, and pixels set later show in the image.
    image->SetTexture(&texture);
    image->SetColor(color);
    return rect;
}

void SetRawImageTexture(engine::Component& box, engine::UiTexture& texture) {
    // The box must be one from MakeRawImage, as the component is used without a null check.
    box.gameObject()->GetComponent<engine::RawImage>()->SetTexture(&texture);
}

void MakePlainImage(engine::Component& parent, Box box, engine::Color color) {
    MakeBox(parent, "Plain", box).gameObject()->AddComponent<engine::Image>()->SetColor(color);
}

void MakeLabel(engine::Component& parent, const std::string& text, Box box) {
    auto* label = MakeBox(parent, "Label", box).gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(20);
    label->SetColor({1, 1, 1, 1});
}

engine::Component& MakeMask(engine::Component& parent, Box box) {
    engine::Component& rect = MakeBox(parent, "Mask", box);
    rect.gameObject()->AddComponent<engine::RectMask2D>();
    return rect;
}

engine::UiTexture RasterizeLastDrawLists(int width, int height, engine::Rgba8 background) {
    // Starts from the colour that lies under the UI, so translucent parts blend as on the screen.
    engine::UiTexture target("Software", width, height, background);
    engine::Rasterize(engine::UiSystem::Current().drawLists(), target);
    return target;
}

}  // namespace rendertest

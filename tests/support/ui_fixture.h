#pragma once
// A fresh engine with the UI installed, a canvas fitted to a chosen screen, and helpers
// that build UI objects the way a window template would.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace uitest {

struct RectSpec {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{100, 100};
};

class UiTest : public ::testing::Test {
protected:
    UiTest() { engine::Font::SetDefaultFile(std::string(TRIFORM_TEST_ASSETS) + "/Fonts/DejaVuSans.ttf"); }

    engine::Engine engine;
    engine::UiSystem& ui = engine::UiSystem::Install(engine);
    engine::InputState& input = engine::Input::Install(engine);

    void Frames(int count, double dt = 0.1) { engine.RunFrames(count, dt); }

    engine::Canvas* MakeCanvas(engine::Vector2 screen = {360, 640}, const std::string& name = "Canvas") {
        ui.SetScreenSize(screen);
        input.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        auto* object = engine::GameObject::Create(name);
        auto* canvas = object->AddComponent<engine::Canvas>();
        ui.LayOut();
        return canvas;
    }

    static engine::RectTransform* MakeRect(const std::string& name, engine::Component& parent, const RectSpec& spec) {
        auto* object = engine::GameObject::Create(name, &parent.transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin(spec.anchorMin);
        rect->SetAnchorMax(spec.anchorMax);
        rect->SetPivot(spec.pivot);
        rect->SetSizeDelta(spec.size);
        rect->SetAnchoredPosition(spec.position);
        return rect;
    }

    // A rectangle centred at (x, y) in a 360x640 canvas's own units, measured from its
    // lower-left corner.
    static RectSpec At(float x, float y, float width, float height) {
        return {{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, y}, {width, height}};
    }
};

}  // namespace uitest

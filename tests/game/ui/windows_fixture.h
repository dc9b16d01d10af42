#pragma once
// The shipped "Main/Windows" UI root over a resource folder of small test windows, and
// the windows themselves: each reports what the framework did to it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_components.h"
#include "support/temp_dir.h"
#include "support/ui_fixture.h"
#include "ui/parameter_window.h"
#include "ui/parameterless_window.h"
#include "ui/ui_window_components.h"
#include "ui/windows_controller.h"
#include "util/assets.h"
#include "util/log.h"

namespace windowstest {

// Counts its hooks. Each test window class derives from this base and not from another
// test window: a request for a class takes the first template of that class or of any
// class derived from it.
class CountingWindow : public game::ParameterlessWindow {
public:
    int inits = 0, showed = 0, hided = 0;

protected:
    void OnInit() override { ++inits; }
    void OnShowed() override { ++showed; }
    void OnHided() override { ++hided; }
};

class PlainWindow : public CountingWindow {};
class OtherWindow : public CountingWindow {};

class TopWindow : public CountingWindow {  // as the settings screen
public:
    int ZOrder() const override { return -5; }
};

class BottomWindow : public CountingWindow {  // as the form slider
public:
    int ZOrder() const override { return 4; }
};

class DimmedWindow : public CountingWindow {  // needs the dimmer, ignores clicks on it
public:
    bool NeedShowBackground() const override { return true; }
};

class PopupWindow : public CountingWindow {  // needs the dimmer and closes on a click on it
public:
    bool NeedShowBackground() const override { return true; }
    bool CanBeClosedByBackground() const override { return true; }
};

class ArgsWindow : public game::ParameterWindow<int, std::string> {
public:
    struct Delivery {
        int number;
        std::string text;
        bool visible;  // whether the window's OnShow event had fired by then
    };
    std::vector<Delivery> deliveries;
    int showed = 0;
    bool shownEvent = false;

protected:
    void OnInit() override { OnShow.Subscribe([this](game::Window*) { shownEvent = true; }); }
    void OnShowed() override { ++showed; }
    void OnShowWith(int number, std::string text) override { deliveries.push_back({number, text, shownEvent}); }
};

class AnimatedWindow : public CountingWindow {};

// Slides in and out like AnimatedWindow, and takes a number.
class AnimatedArgsWindow : public game::ParameterWindow<int> {
public:
    std::vector<int> deliveries;
    int showed = 0;

protected:
    void OnShowed() override { ++showed; }
    void OnShowWith(int number) override { deliveries.push_back(number); }
};
class PoppingWindow : public CountingWindow {};  // animated by the game's own window controller
class ButtonsWindow : public CountingWindow {};  // two buttons, the second hidden at first
class BrokenWindow : public CountingWindow {};  // an animator without settings
class MissingWindow : public CountingWindow {};  // has no template

// Slides in and out in 0.5 s, calling back at the end of each clip.
inline const char* kSlideController = R"({
  "parameters": [{"name": "OpenTrigger", "type": "trigger"}, {"name": "CloseTrigger", "type": "trigger"},
                 {"name": "Animation", "type": "int", "default": 0}],
  "defaultState": "Closed",
  "states": [
    {"name": "Closed", "clip": {"length": 0}},
    {"name": "SlideIn", "clip": {"length": 0.5,
        "curves": [{"property": "anchoredPosition.x", "tangents": "linear", "keys": [[0, -360], [0.5, 0]]}],
        "events": [{"time": 0.5, "function": "AnimationComplete"}]}},
    {"name": "SlideOut", "clip": {"length": 0.5,
        "curves": [{"property": "anchoredPosition.x", "tangents": "linear", "keys": [[0, 0], [0.5, 360]]}],
        "events": [{"time": 0.5, "function": "AnimationComplete"}]}}
  ],
  "transitions": [
    {"from": "Any State", "to": "SlideIn", "conditions": [{"parameter": "OpenTrigger", "mode": "if"}]},
    {"from": "Any State", "to": "SlideOut", "conditions": [{"parameter": "CloseTrigger", "mode": "if"}]}
  ]
})";

// 100x100 in the middle of the screen: a button in the left half and a hidden one in the
// right half.
inline const char* kButtonsWindow = R"({
  "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "ButtonsWindow"}],
  "children": [
    {"name": "Left", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
      {"type": "Image"}, {"type": "Button"}]},
    {"name": "Right", "active": false, "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image"}, {"type": "Button"}]}
  ]
})";

class WindowsTest : public uitest::UiTest {
protected:
    WindowsTest() {
        engine::RegisterUiComponents();
        engine::RegisterEaseNames();
        game::RegisterUiWindowComponents();
        Register<PlainWindow>("PlainWindow");
        Register<OtherWindow>("OtherWindow");
        Register<TopWindow>("TopWindow");
        Register<BottomWindow>("BottomWindow");
        Register<DimmedWindow>("DimmedWindow");
        Register<PopupWindow>("PopupWindow");
        Register<ArgsWindow>("ArgsWindow");
        Register<AnimatedWindow>("AnimatedWindow");
        Register<AnimatedArgsWindow>("AnimatedArgsWindow");
        Register<PoppingWindow>("PoppingWindow");
        Register<ButtonsWindow>("ButtonsWindow");
        Register<BrokenWindow>("BrokenWindow");
        Register<MissingWindow>("MissingWindow");

        const std::filesystem::path root = folder.Path();
        std::filesystem::create_directories(root / "Main");
        std::filesystem::create_directories(root / "UI/Windows");
        std::filesystem::copy_file(std::filesystem::path(TRIFORM_TEST_ASSETS) / "Resources/Main/Windows.prefab.json",
                                   root / "Main/Windows.prefab.json");
        for (const char* name : {"PlainWindow", "OtherWindow", "TopWindow", "BottomWindow", "DimmedWindow",
                                 "PopupWindow", "ArgsWindow"}) {
            WriteWindow(name, "");
        }
        engine_test::WriteText(root / "UI/Windows/Slide.controller.json", kSlideController);
        for (const char* name : {"AnimatedWindow", "AnimatedArgsWindow"}) {
            WriteWindow(name, R"(, {"type": "Animator", "controller": "@res:UI/Windows/Slide"},
                                {"type": "WindowAnimationSettings", "openAnimation": "Left", "closeAnimation": "Right"})");
        }
        WriteWindow("BrokenWindow", R"(, {"type": "Animator", "controller": "@res:UI/Windows/Slide"})");
        std::filesystem::create_directories(root / "UI/Animations");
        std::filesystem::copy_file(std::filesystem::path(TRIFORM_TEST_ASSETS) / "Resources/UI/Animations/Window.controller.json",
                                   root / "UI/Animations/Window.controller.json");
        WriteWindow("PoppingWindow", R"(, {"type": "Animator", "controller": "@res:UI/Animations/Window", "unscaledTime": true},
                                {"type": "WindowAnimationSettings", "openAnimation": "Bottom", "closeAnimation": "Bottom"})");
        engine_test::WriteText(root / "UI/Windows/ButtonsWindow.prefab.json", kButtonsWindow);
        engine::Resources::SetRoot(root);

        ui.SetScreenSize({360, 640});
        input.SetScreenSize(360, 640);
        windows = game::Assets::Create<game::WindowsController>("Main/Windows");
        windows->Init();
        game::Log::on_debug = [this](const std::string& line) { debugLines.push_back(line); };
    }
    ~WindowsTest() override { game::Log::on_debug = nullptr; }

    template <class T>
    static void Register(const char* name) {
        engine::ComponentRegistry::Register<T>(name);
    }

    // A 100x100 window in the middle of the screen (the dimmer shows around it) whose
    // root holds the window class and extra components.
    void WriteWindow(const std::string& type, const std::string& extraComponents) const {
        engine_test::WriteText(folder.Path() / ("UI/Windows/" + type + ".prefab.json"),
                               R"({"components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"},
                                   {"type": ")" + type + "\"}" + extraComponents + "]}");
    }

    void Click(engine::Vector2 at) {
        input.MovePointer(at);
        input.PressButton(0);
        Frames(1);
        input.ReleaseButton(0);
        Frames(1);
    }

    // The names of the visible windows, bottom first.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const auto& window : windows->GetVisibleStack()) names.push_back(window->gameObject()->name());
        return names;
    }

    engine::GameObject& Container() const { return *windows->transform().Find("Container")->gameObject(); }
    engine::GameObject& Background() const { return *windows->transform().Find("Container/Background")->gameObject(); }
    engine::Image& Dimmer() const { return *Background().GetComponent<engine::Image>(); }

    engine_test::TempDir folder;
    game::WindowsController* windows = nullptr;
    std::vector<std::string> debugLines;
};

}  // namespace windowstest

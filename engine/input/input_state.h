#pragma once
// The input of one engine. Devices (FeedSdlEvent) and scripts report changes at any time;
// at the start of each frame BeginFrame fixes what the frame sees: the pointer position,
// buttons and keys pressed, held and released since the previous frame, and the touches.
// Positions are screen pixels with the origin at the bottom-left. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/button_edges.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_event.h"
#include "engine/input/input_script.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/input/touch_tracker.h"

namespace engine {

// 0 primary, 1 secondary, 2 middle, 3 and 4 the side buttons.
inline constexpr int kMouseButtonCount = 5;
// The button as an index; std::out_of_range naming it when it is no mouse button.
size_t MouseButtonIndex(int button);

class InputState {
public:
    // --- what devices and scripts report ---
    void MovePointer(Vector2 position);
    // std::out_of_range outside 0..kMouseButtonCount-1.
    void PressButton(int button);
    void ReleaseButton(int button);
    // KeyCode::None (a key the game does not know) is ignored.
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TouchDown(int64_t deviceFinger, Vector2 position);
    void TouchMove(int64_t deviceFinger, Vector2 position);
    void TouchUp(int64_t deviceFinger, Vector2 position);
    void TouchCancel(int64_t deviceFinger);
    void PressGamepadButton(GamepadButton button);
    void ReleaseGamepadButton(GamepadButton button);
    // Clamped to the axis's range (-1..1, triggers 0..1).
    void SetGamepadAxis(GamepadAxis axis, float value);
    // A pad went away: its buttons are let go and its sticks centred.
    void ReleaseGamepad();

    // Hears every change above as it is made, devices' and scripts' alike (a recording
    // of the run); none: nobody listens.
    void SetEventListener(std::function<void(const InputEvent&)> listener) { listener_ = std::move(listener); }

    // The window's size in pixels, which turns the devices' top-down rows into bottom-up y.
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // --- scripted input ---
    // Replaces the script that is playing; the new one starts at the next frame.
    void Play(InputScript script);
    void StopScript() { script_.reset(); }
    // Until every step of the script has been applied.
    bool scriptPlaying() const { return script_.has_value(); }

    // --- what the frame sees ---
    Vector2 mousePosition() const { return framePointer_; }
    bool GetMouseButtonDown(int button) const { return buttons_.Down(MouseButtonIndex(button)); }
    bool GetMouseButton(int button) const { return buttons_.Held(MouseButtonIndex(button)); }
    bool GetMouseButtonUp(int button) const { return buttons_.Up(MouseButtonIndex(button)); }

    int touchCount() const { return static_cast<int>(touches_.touches().size()); }
    // std::out_of_range outside 0..touchCount-1.
    const Touch& GetTouch(int index) const;

    bool GetKeyDown(KeyCode key) const { return keys_.Down(KeyIndex(key)); }
    bool GetKey(KeyCode key) const { return keys_.Held(KeyIndex(key)); }
    bool GetKeyUp(KeyCode key) const { return keys_.Up(KeyIndex(key)); }
    bool GetGamepadButtonDown(GamepadButton button) const { return gamepadButtons_.Down(GamepadIndex(button)); }
    bool GetGamepadButton(GamepadButton button) const { return gamepadButtons_.Held(GamepadIndex(button)); }
    bool GetGamepadButtonUp(GamepadButton button) const { return gamepadButtons_.Up(GamepadIndex(button)); }
    float GetGamepadAxis(GamepadAxis axis) const { return frameAxes_[static_cast<size_t>(axis)]; }

    // A key or a mouse button is held / went down this frame.
    bool anyKey() const { return keys_.AnyHeld() || buttons_.AnyHeld(); }
    bool anyKeyDown() const { return keys_.AnyDown() || buttons_.AnyDown(); }

    // The frame-start hook: plays the script's due steps, then fixes the frame's view.
    // unscaledTime is the frame's real time since the engine started.
    void BeginFrame(double unscaledTime);

private:
    static size_t KeyIndex(KeyCode key) { return static_cast<size_t>(key); }
    static size_t GamepadIndex(GamepadButton button) { return static_cast<size_t>(button); }
    void AdvanceScript(double unscaledTime);
    void Report(InputEventKind kind, int code, int64_t finger = 0, Vector2 position = {0, 0});

    Vector2 pointer_{0, 0};
    Vector2 framePointer_{0, 0};
    ButtonEdges<kMouseButtonCount> buttons_;
    ButtonEdges<kKeyCodeCount> keys_;
    TouchTracker touches_;
    ButtonEdges<kGamepadButtonCount> gamepadButtons_;
    std::array<float, kGamepadAxisCount> axes_{};
    std::array<float, kGamepadAxisCount> frameAxes_{};
    int screenWidth_ = 0;
    int screenHeight_ = 0;

    std::function<void(const InputEvent&)> listener_;
    std::optional<InputScript> script_;
    long long scriptFrame_ = -1;  // -1 until the script's first frame
    double scriptStart_ = 0;
};

}  // namespace engine

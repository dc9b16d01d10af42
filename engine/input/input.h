#pragma once
// The running engine's input, read the way game code asks for it:
// Input::GetMouseButtonDown(0), Input::mousePosition(), Input::GetTouch(0), ...
// Input::Install gives an engine its InputState and computes each frame's edges at frame
// start, before any component runs.

#include "engine/input/input_state.h"

namespace engine {

class Engine;

class Input {
public:
    // The engine's input, made on the first call; later calls return the same one.
    static InputState& Install(Engine& engine);
    // Whether the running engine has its input.
    static bool Installed();
    // NullReferenceException when the running engine has no input installed.
    static InputState& Current();

    static Vector2 mousePosition() { return Current().mousePosition(); }
    static bool GetMouseButtonDown(int button) { return Current().GetMouseButtonDown(button); }
    static bool GetMouseButton(int button) { return Current().GetMouseButton(button); }
    static bool GetMouseButtonUp(int button) { return Current().GetMouseButtonUp(button); }
    static int touchCount() { return Current().touchCount(); }
    static Touch GetTouch(int index) { return Current().GetTouch(index); }
    static bool GetKeyDown(KeyCode key) { return Current().GetKeyDown(key); }
    static bool GetKey(KeyCode key) { return Current().GetKey(key); }
    static bool GetKeyUp(KeyCode key) { return Current().GetKeyUp(key); }
    static bool GetGamepadButtonDown(GamepadButton button) { return Current().GetGamepadButtonDown(button); }
    static bool GetGamepadButton(GamepadButton button) { return Current().GetGamepadButton(button); }
    static bool GetGamepadButtonUp(GamepadButton button) { return Current().GetGamepadButtonUp(button); }
    static float GetGamepadAxis(GamepadAxis axis) { return Current().GetGamepadAxis(axis); }
    static bool anyKey() { return Current().anyKey(); }
    static bool anyKeyDown() { return Current().anyKeyDown(); }
};

}  // namespace engine

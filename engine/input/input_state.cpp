/*
 * Collects the changes that devices and scripts report and freezes them once a frame into what
 * game code reads. The reporting methods update the live state first and then tell the listener,
 * so a call refused with an exception is not recorded. Until the next BeginFrame, reads of
 * buttons, keys, axes and the pointer keep giving the current frame's values.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

size_t MouseButtonIndex(int button) {
    // Checked here because std::bitset's operator[] does no bounds check of its own.
    if (button < 0 || button >= kMouseButtonCount) {
        throw std::out_of_range("button: " + std::to_string(button) + " is not a mouse button (0.." +
                                std::to_string(kMouseButtonCount - 1) + ")");
    }
    return static_cast<size_t>(button);
}

void InputState::Report(InputEventKind kind, int code, int64_t finger, Vector2 position) {
    if (listener_) listener_(InputEvent{kind, code, finger, position});
}

void InputState::MovePointer(Vector2 position) {
    pointer_ = position;
    Report(InputEventKind::PointerMove, 0, 0, position);
}

void InputState::PressButton(int button) {
    buttons_.Press(MouseButtonIndex(button));
    Report(InputEventKind::ButtonPress, button);
}

void InputState::ReleaseButton(int button) {
    buttons_.Release(MouseButtonIndex(button));
    Report(InputEventKind::ButtonRelease, button);
}

void InputState::PressKey(KeyCode key) {
    if (key == KeyCode::None) return;
    keys_.Press(KeyIndex(key));
    // Reported even when the key was already down and Press ignored it, so a listener hears key
    // repeats too.
    Report(InputEventKind::KeyPress, static_cast<int>(key));
}

void InputState::ReleaseKey(KeyCode key) {
    if (key == KeyCode::None) return;
    keys_.Release(KeyIndex(key));
    Report(InputEventKind::KeyRelease, static_cast<int>(key));
}

void InputState::TouchDown(int64_t deviceFinger, Vector2 position) {
    touches_.Down(deviceFinger, position);
    Report(InputEventKind::TouchDown, 0, deviceFinger, position);
}

void InputState::TouchMove(int64_t deviceFinger, Vector2 position) {
    touches_.Move(deviceFinger, position);
    Report(InputEventKind::TouchMove, 0, deviceFinger, position);
}

void InputState::TouchUp(int64_t deviceFinger, Vector2 position) {
    touches_.Up(deviceFinger, position);
    Report(InputEventKind::TouchUp, 0, deviceFinger, position);
}

void InputState::TouchCancel(int64_t deviceFinger) {
    touches_.Cancel(deviceFinger);
    Report(InputEventKind::TouchCancel, 0, deviceFinger);
}

void InputState::PressGamepadButton(GamepadButton button) {
    gamepadButtons_.Press(GamepadIndex(button));
    Report(InputEventKind::GamepadPress, static_cast<int>(button));
}

void InputState::ReleaseGamepadButton(GamepadButton button) {
    gamepadButtons_.Release(GamepadIndex(button));
    Report(InputEventKind::GamepadRelease, static_cast<int>(button));
}

void InputState::SetGamepadAxis(GamepadAxis axis, float value) {
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // The clamped value is both stored and reported: -0.3 becomes 0 on a trigger and stays -0.3 on
    // a stick.
    value = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
    axes_[static_cast<size_t>(axis)] = value;
    Report(InputEventKind::GamepadAxis, static_cast<int>(axis), 0, {value, 0});
}

void InputState::ReleaseGamepad() {
    // Release ignores buttons that are not held, so only the held ones get an up edge. The single
    // GamepadGone event stands for the whole reset, as replaying it runs this loop again.
    for (size_t button = 0; button < kGamepadButtonCount; ++button) gamepadButtons_.Release(button);
    axes_.fill(0);
    Report(InputEventKind::GamepadGone, 0);
}

void InputState::SetScreenSize(int width, int height) {
    if (width < 0 || height < 0) {
        throw std::out_of_range("screen size: " + std::to_string(width) + "x" + std::to_string(height) +
                                " is negative");
    }
    if (width == screenWidth_ && height == screenHeight_) return;  // every pointer event restates it
    screenWidth_ = width;
    screenHeight_ = height;
    // The height goes into the event's finger field, where Apply reads it back.
    Report(InputEventKind::ScreenSize, width, height);
}

const Touch& InputState::GetTouch(int index) const {
    const auto& touches = touches_.touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range("index: " + std::to_string(index) + " with " +
                                std::to_string(touches.size()) + " touches");
    }
    return touches[static_cast<size_t>(index)];
}

void InputState::Play(InputScript script) {
    script_ = std::move(script);
    // Makes AdvanceScript take a fresh start time, even when this script replaces one halfway
    // through.
    scriptFrame_ = -1;
}

void InputState::AdvanceScript(double unscaledTime) {
    if (!script_) return;
    // The script's first frame becomes its second 0: if that frame is at 12.5 and the next at
    // 12.75, the next one advances the script with frame 1 and 0.25 seconds.
    if (scriptFrame_ < 0) scriptStart_ = unscaledTime;
    ++scriptFrame_;
    script_->Advance(*this, scriptFrame_, unscaledTime - scriptStart_);
    // Dropped in the frame that applies its last step, so scriptPlaying is already false when that
    // frame's components run.
    if (script_->finished()) script_.reset();
}

void InputState::BeginFrame(double unscaledTime) {
    // Has to come before the copies below, or the script's changes would show up one frame late.
    AdvanceScript(unscaledTime);
    framePointer_ = pointer_;
    buttons_.BeginFrame();
    keys_.BeginFrame();
    touches_.BeginFrame();
    gamepadButtons_.BeginFrame();
    // Axes have no edges, so a plain copy is enough; a change made after this line is seen next
    // frame.
    frameAxes_ = axes_;
}

}  // namespace engine

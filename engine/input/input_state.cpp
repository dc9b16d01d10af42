#include "engine/input/input_state.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

size_t MouseButtonIndex(int button) {
    if (button < 0 || button >= kMouseButtonCount) {
        throw std::out_of_range("button: " + std::to_string(button) + " is not a mouse button (0.." +
                                std::to_string(kMouseButtonCount - 1) + ")");
    }
    return static_cast<size_t>(button);
}

void InputState::PressButton(int button) { buttons_.Press(MouseButtonIndex(button)); }
void InputState::ReleaseButton(int button) { buttons_.Release(MouseButtonIndex(button)); }

void InputState::PressKey(KeyCode key) {
    if (key != KeyCode::None) keys_.Press(KeyIndex(key));
}

void InputState::ReleaseKey(KeyCode key) {
    if (key != KeyCode::None) keys_.Release(KeyIndex(key));
}

void InputState::SetGamepadAxis(GamepadAxis axis, float value) {
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    axes_[static_cast<size_t>(axis)] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

void InputState::ReleaseGamepad() {
    for (size_t button = 0; button < kGamepadButtonCount; ++button) gamepadButtons_.Release(button);
    axes_.fill(0);
}

void InputState::SetScreenSize(int width, int height) {
    if (width < 0 || height < 0) {
        throw std::out_of_range("screen size: " + std::to_string(width) + "x" + std::to_string(height) +
                                " is negative");
    }
    screenWidth_ = width;
    screenHeight_ = height;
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
    scriptFrame_ = -1;
}

void InputState::AdvanceScript(double unscaledTime) {
    if (!script_) return;
    if (scriptFrame_ < 0) scriptStart_ = unscaledTime;
    ++scriptFrame_;
    script_->Advance(*this, scriptFrame_, unscaledTime - scriptStart_);
    if (script_->finished()) script_.reset();
}

void InputState::BeginFrame(double unscaledTime) {
    AdvanceScript(unscaledTime);
    framePointer_ = pointer_;
    buttons_.BeginFrame();
    keys_.BeginFrame();
    touches_.BeginFrame();
    gamepadButtons_.BeginFrame();
    frameAxes_ = axes_;
}

}  // namespace engine

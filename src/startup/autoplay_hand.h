#pragma once
// The bot's hand: it presses, drags and releases the primary pointer and holds keys only
// through scripted input, the way a player's mouse and keyboard would, so the game sees
// nothing a player could not do.

#include <optional>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine {
class Button;
}

namespace game {

// A button a hand can press now: shown and interactable.
bool CanPress(const engine::Button* button);

class AutoplayHand {
public:
    // Presses and releases at position over two frames: a click.
    void Click(engine::Vector2 position);
    // Presses at position and keeps the pointer held.
    void Press(engine::Vector2 position);
    // Moves the held (or free) pointer to position.
    void MoveTo(engine::Vector2 position);
    // Presses key and keeps it held.
    void HoldKey(engine::KeyCode key);
    // Lets go of the pointer and of the key it holds.
    void Release();

    // The pointer or a key is held.
    bool held() const { return held_ || heldKey_.has_value(); }
    std::optional<engine::KeyCode> heldKey() const { return heldKey_; }
    engine::Vector2 position() const { return position_; }
    // A click started at the last frame has not been released yet.
    bool busy() const;

private:
    bool held_ = false;
    std::optional<engine::KeyCode> heldKey_;
    engine::Vector2 position_{0, 0};
};

}  // namespace game

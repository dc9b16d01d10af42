#pragma once
// The bot's hand on the screen: it presses, drags and releases the primary pointer only
// through scripted input, the way a player's mouse would, so the game sees nothing a
// player could not do.

#include "engine/core/math.h"

namespace game {

class AutoplayHand {
public:
    // Presses and releases at position over two frames: a click.
    void Click(engine::Vector2 position);
    // Presses at position and keeps the pointer held.
    void Press(engine::Vector2 position);
    // Moves the held (or free) pointer to position.
    void MoveTo(engine::Vector2 position);
    void Release();

    bool held() const { return held_; }
    engine::Vector2 position() const { return position_; }
    // A click started at the last frame has not been released yet.
    bool busy() const;

private:
    bool held_ = false;
    engine::Vector2 position_{0, 0};
};

}  // namespace game
